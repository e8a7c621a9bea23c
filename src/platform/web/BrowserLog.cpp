// Lines wait under a lock of their own; the sink never prints, so a worker never waits for the
// page's thread.
#include "BrowserLog.h"

#include <emscripten/emscripten.h>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform::web {
namespace {

struct Waiting {
    std::mutex mutex;
    std::vector<std::pair<LogKind, std::string>> lines;
    std::size_t leftOut = 0;
};

Waiting& Lines() {
    static Waiting waiting;
    return waiting;
}

// clang-format off
// The lines of one kind to the page's console at that kind's level (0 info, 1 warning, 2 error)
// and to the page's own copy (Module.keepLine), one call for a run of lines.
EM_JS(void, PrintLines, (int kind, const char* text), {
    var show = kind === 2 ? console.error : kind === 1 ? console.warn : console.log;
    var prefix = kind === 2 ? "error: " : kind === 1 ? "warning: " : "";
    UTF8ToString(text).split("\n").forEach(function(line) {
        show(prefix + line);
        if (Module.keepLine) Module.keepLine(prefix + line);
    });
});
// clang-format on

int KindNumber(LogKind kind) { return kind == LogKind::Error ? 2 : kind == LogKind::Warning ? 1 : 0; }

}  // namespace

void BrowserLog::Install(LogKind lowest) {
    SetLogSink([lowest](LogKind kind, const std::string& line) {
        if (KindNumber(kind) < KindNumber(lowest)) return;
        Waiting& waiting = Lines();
        std::lock_guard lock(waiting.mutex);
        if (waiting.lines.size() >= kWaitingLines) {
            ++waiting.leftOut;
            return;
        }
        waiting.lines.emplace_back(kind, line);
    });
}

void BrowserLog::Flush() {
    std::vector<std::pair<LogKind, std::string>> lines;
    std::size_t leftOut = 0;
    {
        Waiting& waiting = Lines();
        std::lock_guard lock(waiting.mutex);
        lines.swap(waiting.lines);
        leftOut = std::exchange(waiting.leftOut, 0);
    }
    if (leftOut > 0)
        lines.emplace_back(LogKind::Warning,
                           std::to_string(leftOut) + " more log lines since the last frame were left out");
    // Runs of one kind go to the page together.
    for (std::size_t first = 0; first < lines.size();) {
        std::string text = lines[first].second;
        std::size_t next = first + 1;
        for (; next < lines.size() && lines[next].first == lines[first].first; ++next)
            text += "\n" + lines[next].second;
        PrintLines(KindNumber(lines[first].first), text.c_str());
        first = next;
    }
}

}  // namespace platform::web
