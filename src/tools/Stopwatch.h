// A stopwatch that adds up the time of many short runs, for timing one kind of work.
#pragma once

#include <chrono>
#include <cstdint>

namespace Chess::Testing {

class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    void Start() { startedAt = Clock::now(); }
    void Stop() { elapsed += Clock::now() - startedAt; }
    void Reset() { elapsed = Clock::duration::zero(); }
    std::int64_t ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    }

private:
    Clock::time_point startedAt{};
    Clock::duration elapsed{};
};

}  // namespace Chess::Testing
