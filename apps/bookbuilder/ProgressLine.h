// Progress of a long run on standard error: a line rewritten in place on a terminal, a plain
// line every few seconds otherwise. Short runs show nothing.
#pragma once

#include <chrono>
#include <string>

class ProgressLine {
public:
    explicit ProgressLine(std::string label);

    // `count` games done so far, of `total` when that is known (not 0), and the share of the
    // whole work done, 0 to 1.
    void Update(long long count, long long total, double fraction);
    // Draws the final state if anything was shown, and ends the line.
    void Finish(long long count);

private:
    using Clock = std::chrono::steady_clock;

    std::string label;
    bool terminal;
    bool shown = false;
    Clock::time_point lastDrawn;

    long long total = 0;

    void Draw(long long count, double fraction);
};
