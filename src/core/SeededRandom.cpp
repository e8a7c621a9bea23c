// The subtractive generator: seeding spreads the seed over 55 lagged entries, and every
// sample is the difference of two of them, kept in [0, MBIG).
#include "core/SeededRandom.h"

#include <cstdlib>
#include <limits>

namespace {
constexpr int MBIG = std::numeric_limits<int>::max();
constexpr int MSEED = 161803398;
}  // namespace

SeededRandom::SeededRandom(int seed) {
    // The absolute value of the smallest int does not fit in an int, so MBIG stands in for it.
    // Seeds 5 and -5 give the same sequence.
    const int subtraction = seed == std::numeric_limits<int>::min() ? MBIG : std::abs(seed);
    int mj = MSEED - subtraction;
    seedArray[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; i++) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill entries 1 to 54 once
        // each.
        const int ii = (21 * i) % 55;
        seedArray[ii] = mk;
        mk = mj - mk;
        if (mk < 0) mk += MBIG;
        mj = seedArray[ii];
    }
    for (int k = 1; k < 5; k++) {
        for (int i = 1; i < 56; i++) {
            seedArray[i] -= seedArray[1 + (i + 30) % 55];
            if (seedArray[i] < 0) seedArray[i] += MBIG;
        }
    }
    inext = 0;
    inextp = 21;
}

int SeededRandom::Next() {
    if (++inext >= 56) inext = 1;
    if (++inextp >= 56) inextp = 1;
    int result = seedArray[inext] - seedArray[inextp];
    if (result == MBIG) result--;
    // Wraps a negative difference into range: -1 becomes 2147483646.
    if (result < 0) result += MBIG;
    seedArray[inext] = result;
    return result;
}

std::uint64_t SeededRandom::RandomUnsigned64BitNumber() {
    std::uint64_t value = 0;
    for (int byte = 0; byte < 8; byte++) {
        // The cast must come before the shift, because shifting an int by up to 56 bits is
        // undefined.
        value |= static_cast<std::uint64_t>(Next() & 0xFF) << (8 * byte);
    }
    return value;
}
