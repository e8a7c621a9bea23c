// The log's sink, behind one lock so any thread may write.
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {

namespace {
// A local static is built on first use, so logging works even while other files' statics are still
// being initialised.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}
LogSink& CurrentSink() {
    static LogSink sink = StandardErrorLogSink();
    return sink;
}
}  // namespace

LogSink StandardErrorLogSink() {
    return [](LogKind kind, const std::string& line) {
        const char* prefix = kind == LogKind::Error ? "error: " : kind == LogKind::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
    };
}

void WriteLog(LogKind kind, const std::string& line) {
    // Held through the sink's call, so lines never interleave; a sink that logged would lock this
    // non-recursive mutex again.
    std::lock_guard lock(LogMutex());
    if (CurrentSink()) CurrentSink()(kind, line);
}

void Log(const std::string& line) { WriteLog(LogKind::Info, line); }
void LogWarning(const std::string& line) { WriteLog(LogKind::Warning, line); }
void LogError(const std::string& line) { WriteLog(LogKind::Error, line); }

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(LogMutex());
    // The old sink leaves as the return value, so it is destroyed in the caller, after the lock is
    // released.
    return std::exchange(CurrentSink(), std::move(sink));
}

struct LogCapture::Store {
    std::mutex mutex;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : store_(std::make_shared<Store>()) {
    // The sink shares ownership of the store and does not capture this, so a copy of it that
    // outlives the capture still writes to live memory. The store has its own mutex because
    // readers do not take the log's lock.
    previous_ = SetLogSink([store = store_](LogKind kind, const std::string& line) {
        std::lock_guard lock(store->mutex);
        store->lines.push_back({kind, line});
    });
}

// Puts back the sink found at construction, so nested captures must end in reverse order of
// creation.
LogCapture::~LogCapture() { SetLogSink(std::move(previous_)); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(store_->mutex);
    return store_->lines;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (const Line& line : Lines()) out.push_back(line.text);
    return out;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (const Line& line : Lines())
        if (line.kind == LogKind::Error) out.push_back(line.text);
    return out;
}

bool LogCapture::Contains(const std::string& text) const {
    auto lines = Texts();
    // Matches a whole line, not part of one, and the kind is ignored.
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

void LogCapture::Clear() {
    std::lock_guard lock(store_->mutex);
    store_->lines.clear();
}

}  // namespace platform
