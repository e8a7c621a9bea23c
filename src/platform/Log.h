// The developer log: lines to standard error, or to a sink that tests and the app install.
// Safe to call from any thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Info lines are the developer's (what the game did); warnings say something a player may
// notice went missing (no sound device); errors say something failed.
enum class LogKind { Info, Warning, Error };

void Log(const std::string& line);
void LogWarning(const std::string& line);
void LogError(const std::string& line);
// One entry point for both kinds, so another log (the chess library's) can be routed here with
// a one-line sink.
void WriteLog(LogKind kind, const std::string& line);

using LogSink = std::function<void(LogKind, const std::string&)>;
// Replaces where lines go; an empty sink silences the log. Returns the previous sink. A sink
// runs under the log's lock, one line at a time, and must not log itself.
LogSink SetLogSink(LogSink sink);
LogSink StandardErrorLogSink();

// Collects every line written while it lives (and passes nothing on), for tests.
class LogCapture {
public:
    struct Line {
        LogKind kind;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Errors() const;
    bool Contains(const std::string& text) const;
    void Clear();

private:
    struct Store;
    std::shared_ptr<Store> store_;
    LogSink previous_;
};

}  // namespace platform
