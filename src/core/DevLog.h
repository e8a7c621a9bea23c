// The developer log. Lines go to standard error unless a sink is installed; tools and
// benchmarks switch it off, tests capture it, the app routes it to its own log.
#pragma once

#include <functional>
#include <string>

class DevLog {
public:
    enum class Kind { Info, Error };
    using Sink = std::function<void(Kind, const std::string&)>;

    static void Log(const std::string& line);
    static void LogError(const std::string& line);

    // Replaces the sink; an empty function silences the log. Returns the previous sink.
    static Sink SetSink(Sink sink);
    static void Silence() { SetSink(Sink()); }
    static Sink StandardErrorSink();
};
