// A short list of values with inline storage, built at compile time: the per-square target
// lists of the precomputed tables (at most eight knight or king targets, two pawn captures).
#pragma once

#include <cstddef>

template <typename T, std::size_t N>
struct FixedList {
    T items[N]{};
    std::size_t count = 0;

    constexpr void push_back(T value) { items[count++] = value; }
    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr T operator[](std::size_t i) const { return items[i]; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + count; }
};
