// An engine program run as a child process that speaks the Universal Chess Interface over
// its standard input and output: lines sent, lines read with a deadline. Its standard error
// is dropped. Ending the object ends the program (quit, then a kill if it does not go).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class UciProcess {
public:
    using Clock = std::chrono::steady_clock;

    // Starts argv[0] (looked up on PATH) with the rest as its arguments. Throws
    // std::runtime_error when it cannot be started.
    explicit UciProcess(const std::vector<std::string>& argv);
    ~UciProcess();
    UciProcess(const UciProcess&) = delete;
    UciProcess& operator=(const UciProcess&) = delete;

    // False once the program has gone (its input closed).
    bool Send(const std::string& line);
    // The next line, or none when the deadline passes or the program has gone.
    std::optional<std::string> ReadLine(Clock::time_point deadline);
    // Reads lines until one starts with `prefix`; that line, or none as above.
    std::optional<std::string> WaitFor(const std::string& prefix, Clock::time_point deadline);
    bool Alive() const { return alive; }

private:
    pid_t pid = -1;
    int toEngine = -1;
    int fromEngine = -1;
    bool alive = false;
    std::string pending;  // read but not yet split into lines

    void Close();
};
