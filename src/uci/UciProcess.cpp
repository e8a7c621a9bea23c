// The child process behind two pipes, started with posix_spawnp; reads wait with poll.
#include "uci/UciProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves it to the program to declare this; passing it to posix_spawnp gives the child this
// process's environment.
extern char** environ;

UciProcess::UciProcess(const std::vector<std::string>& argv) {
    if (argv.empty()) throw std::runtime_error("no engine command given");
    int input[2];
    int output[2];
    // Close-on-exec keeps the raw pipe ends out of the child. If it inherited input[1], it would
    // hold its own standard input open and never see end of file after Close. The dup2 copies do
    // not carry the flag, so they survive the exec.
    if (pipe2(input, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe: " + std::string(std::strerror(errno)));
    if (pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        throw std::runtime_error("cannot make a pipe: " + std::string(std::strerror(errno)));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    // With output[1] closed on this side, the program holds the write end, so its exit shows up in
    // ReadLine as end of file.
    toEngine = input[1];
    fromEngine = output[0];
    if (spawned != 0) {
        // A constructor that throws gets no destructor call, so the pipe ends must be closed here.
        Close();
        // posix_spawnp returns the error number itself, so errno is not consulted.
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));
    }
    alive = true;
    // A program that has gone must not take this one with it.
    std::signal(SIGPIPE, SIG_IGN);
}

UciProcess::~UciProcess() {
    if (alive) Send("quit");
    Close();
}

// Closing the pipes first gives the program end of file on its input, a second hint to leave after
// "quit". The wait is 50 tries of 10 ms, about half a second.
void UciProcess::Close() {
    if (toEngine >= 0) ::close(toEngine);
    if (fromEngine >= 0) ::close(fromEngine);
    toEngine = fromEngine = -1;
    if (pid > 0) {
        // A moment to quit on its own, then the kill.
        for (int i = 0; i < 50; i++) {
            // WNOHANG gives 0 while the program still runs. Once it is reaped, pid is cleared so
            // that the kill below cannot hit an unrelated process that got the same number.
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (pid > 0) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be ignored, so this blocking wait ends and leaves no zombie.
            waitpid(pid, nullptr, 0);
        }
    }
    pid = -1;
    alive = false;
}

bool UciProcess::Send(const std::string& line) {
    if (!alive) return false;
    const std::string text = line + "\n";
    std::size_t written = 0;
    // A pipe may accept only part of the text, so the loop goes on from the first unwritten byte.
    while (written < text.size()) {
        const ssize_t n = ::write(toEngine, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            alive = false;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Complete lines in `pending` are served before the program's state or the deadline is looked at,
// so output already read is still returned after the program has gone.
std::optional<std::string> UciProcess::ReadLine(Clock::time_point deadline) {
    for (;;) {
        const std::size_t end = pending.find('\n');
        if (end != std::string::npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        if (!alive) return std::nullopt;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd poller{fromEngine, POLLIN, 0};
        // A wait is cut into slices of at most a second, which also keeps the cast to int in
        // range: with 2500 ms left it polls for 1000, 1000 and then about 500.
        const int ready = ::poll(&poller, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR) {
            alive = false;
            return std::nullopt;
        }
        if (ready <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fromEngine, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes means end of file. The next pass then returns none; a last piece without a
        // newline stays in `pending`.
        if (n <= 0) {
            alive = false;
            continue;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
    }
}

// Lines that do not match are dropped, and the one deadline covers all the reads together.
std::optional<std::string> UciProcess::WaitFor(const std::string& prefix, Clock::time_point deadline) {
    while (auto line = ReadLine(deadline)) {
        if (line->rfind(prefix, 0) == 0) return line;
    }
    return std::nullopt;
}
