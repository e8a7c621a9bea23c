// The developer log's single sink behind a lock, so lines from several threads never mix.
#include "core/DevLog.h"

#include <atomic>
#include <iostream>
#include <mutex>

namespace {

struct LogState {
    std::mutex lock;
    DevLog::Sink sink = DevLog::StandardErrorSink();
    std::atomic<bool> enabled{true};
};

// Built on first use, so the log works from static initialisers of other files too.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

DevLog::Sink DevLog::StandardErrorSink() {
    return
        [](Kind kind, const std::string& line) { std::cerr << (kind == Kind::Error ? "error: " : "") << line << '\n'; };
}

DevLog::Sink DevLog::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.enabled.store(static_cast<bool>(sink), std::memory_order_relaxed);
    std::swap(state.sink, sink);
    return sink;
}

bool DevLog::Enabled() { return State().enabled.load(std::memory_order_relaxed); }

void DevLog::Write(Kind kind, const std::string& line) {
    LogState& state = State();
    if (!state.enabled.load(std::memory_order_relaxed)) return;
    std::lock_guard<std::mutex> guard(state.lock);
    if (state.sink) state.sink(kind, line);
}
