// Lines wait under a lock of their own; the sink never prints, so a worker never waits for the
// page's thread.
#include "BrowserLog.h"

#include "platform/Log.h"

#include <emscripten/emscripten.h>
#include <mutex>
#include <string>
#include <vector>

namespace platform::web {
namespace {

struct Waiting {
    std::mutex mutex;
    std::vector<std::string> lines;
};

Waiting& Lines() {
    static Waiting waiting;
    return waiting;
}

// The page's own stderr, as the desktop game writes its log.
// clang-format off
EM_JS(void, PrintLines, (const char* text), {
    UTF8ToString(text).split("\n").forEach(function(line) { err(line); });
});
// clang-format on

}  // namespace

void BrowserLog::Install() {
    SetLogSink([](LogKind kind, const std::string& line) {
        Waiting& waiting = Lines();
        std::lock_guard lock(waiting.mutex);
        waiting.lines.push_back((kind == LogKind::Error ? "error: " : "") + line);
    });
}

void BrowserLog::Flush() {
    std::vector<std::string> lines;
    {
        Waiting& waiting = Lines();
        std::lock_guard lock(waiting.mutex);
        lines.swap(waiting.lines);
    }
    if (lines.empty()) return;
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    PrintLines(text.c_str());
}

}  // namespace platform::web
