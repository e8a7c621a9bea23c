// Elapsed wall-clock time in whole milliseconds: of one run since Restart, or added up over
// many short Start/Stop runs (for timing one kind of work).
#pragma once

#include <chrono>
#include <cstdint>

class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    void Start() {
        startedAt = Clock::now();
        running = true;
    }
    void Stop() {
        if (running) elapsed += Clock::now() - startedAt;
        running = false;
    }
    void Reset() {
        elapsed = Clock::duration::zero();
        running = false;
    }
    void Restart() {
        Reset();
        Start();
    }
    // The runs so far, including the one in progress.
    std::int64_t ElapsedMilliseconds() const {
        const Clock::duration total = running ? elapsed + (Clock::now() - startedAt) : elapsed;
        return std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
    }

private:
    Clock::time_point startedAt{};
    Clock::duration elapsed{};
    bool running = false;
};
