// The two clocks of the match link: seconds since the program started (for think times and
// log lines) and the system's millisecond tick count (for player ids).
#pragma once

#include <chrono>
#include <cstdint>

namespace Chess::Testing::MatchClock {

inline double SecondsSinceStart() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Milliseconds since the machine started, wrapped to 32 bits as a signed number.
inline int TickCount() {
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    return static_cast<int>(static_cast<std::uint32_t>(milliseconds));
}

}  // namespace Chess::Testing::MatchClock
