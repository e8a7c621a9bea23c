// The developer log. Lines go to standard error unless another sink is installed; tools and
// benchmarks switch it off, tests capture it, the app routes it to its own log. Safe to use
// from any thread (the search logs from its background thread).
#pragma once

#include <functional>
#include <string>

class DevLog {
public:
    enum class Kind { Info, Error };
    // Called with the log's lock held, one line at a time; a sink must not log itself.
    using Sink = std::function<void(Kind, const std::string&)>;

    static void Log(const std::string& line) { Write(Kind::Info, line); }
    static void LogError(const std::string& line) { Write(Kind::Error, line); }

    // Replaces the sink; an empty function silences the log. Returns the previous sink.
    static Sink SetSink(Sink sink);
    static void Silence() { SetSink(Sink()); }
    static Sink StandardErrorSink();
    // False while the log is silenced, so callers can skip building a line nobody reads.
    static bool Enabled();

private:
    static void Write(Kind kind, const std::string& line);
};
