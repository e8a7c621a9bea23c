// Throttled progress drawing: ten updates a second at most on a terminal.
#include "ProgressLine.h"

#include <cstdio>
#include <unistd.h>

namespace {
// Decides when a progress line is due and writes it to standard error. Update returns early until
// the interval for the kind of output has passed; otherwise it calls Draw, which sets shown, and
// Finish relies on that flag to know whether a line needs closing.
constexpr auto terminalInterval = std::chrono::milliseconds(100);
constexpr auto logInterval = std::chrono::seconds(3);
constexpr int barWidth = 30;
}  // namespace

// Counting from construction keeps the line hidden for one full interval.
ProgressLine::ProgressLine(std::string label)
    : label(std::move(label)), terminal(isatty(STDERR_FILENO) != 0), lastDrawn(Clock::now()) {}

void ProgressLine::Update(long long count, long long total, double fraction) {
    // Stored before the early return, because Finish draws with the total of the latest Update,
    // even one that drew nothing.
    this->total = total;
    const auto now = Clock::now();
    const Clock::duration interval = terminal ? Clock::duration(terminalInterval) : Clock::duration(logInterval);
    if (now - lastDrawn < interval) {
        return;
    }
    lastDrawn = now;
    Draw(count, fraction);
}

void ProgressLine::Finish(long long count) {
    if (shown && terminal) {
        Draw(count, 1.0);
        std::fputc('\n', stderr);
    }
}

void ProgressLine::Draw(long long count, double fraction) {
    // Rounds to the nearest mark: 0.25 * 30 + 0.5 gives 8 marks, and resize adds 22 dots.
    const int filled = static_cast<int>(fraction * barWidth + 0.5);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(barWidth, '.');
    char counter[48];
    if (total > 0) {
        std::snprintf(counter, sizeof counter, "%lld/%lld", count, total);
    } else {
        std::snprintf(counter, sizeof counter, "%lld", count);
    }
    std::fprintf(stderr, "%s%s %s [%s] %3d%%%s", terminal ? "\r" : "", label.c_str(), counter, bar.c_str(),
                 static_cast<int>(fraction * 100 + 0.5), terminal ? "" : "\n");
    std::fflush(stderr);
    shown = true;
}
