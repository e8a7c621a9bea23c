// The desktop's ways of opening a link (xdg-open, started without a shell, for links with a
// plain scheme only, so a link can never become an option or a command; a mail link only when
// the desktop names a program for it) and of keeping a copy of a file for the user; and the
// running window.
#include "platform/Backend.h"

#include "platform/Log.h"

#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {
namespace fs = std::filesystem;

// $XDG_PICTURES_DIR when it names a folder, else ~/Pictures when there is one, else home.
fs::path PicturesFolder() {
    std::error_code error;
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR");
        pictures && fs::path(pictures).is_absolute() && fs::is_directory(pictures, error))
        return pictures;
    const char* home = std::getenv("HOME");
    if (!home || !fs::path(home).is_absolute())
        throw std::runtime_error("no home folder to save into (HOME is not set)");
    if (fs::is_directory(fs::path(home) / "Pictures", error)) return fs::path(home) / "Pictures";
    return home;
}

// "name.png", else "name (2).png", "name (3).png", ... whichever is free.
fs::path FreeName(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    fs::path candidate = folder / name;
    for (int n = 2; fs::exists(candidate, error) && n < 1000; ++n)
        candidate = folder / (name.stem().string() + " (" + std::to_string(n) + ")" + name.extension().string());
    return candidate;
}

bool SafeLink(const std::string& url) {
    std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

// What the program writes out (its first few hundred bytes), run without a shell; nullopt
// when it cannot be started.
std::optional<std::string> OutputOf(std::vector<std::string> arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string output;
    char chunk[256];
    for (ssize_t got; started && output.size() < 512 && (got = read(ends[0], chunk, sizeof chunk)) > 0;)
        output.append(chunk, static_cast<std::size_t>(got));
    close(ends[0]);
    if (!started) return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    return output;
}

// False only when the desktop is asked and names no program for mail links; where it cannot
// be asked, xdg-open is left to find one.
bool MailProgramKnown() {
    const std::optional<std::string> handler = OutputOf({"xdg-mime", "query", "default", "x-scheme-handler/mailto"});
    return !handler || handler->find_first_not_of(" \t\r\n") != std::string::npos;
}
}  // namespace

std::string Window::SaveCopy(const fs::path& file, const std::string& fileName) {
    const fs::path name = fs::path(fileName).filename();
    if (name.empty() || name == "." || name == "..")
        throw std::runtime_error("\"" + fileName + "\" is not a file name");
    const fs::path target = FreeName(PicturesFolder(), name);
    std::error_code error;
    if (!fs::copy_file(file, target, fs::copy_options::none, error) || error)
        throw std::runtime_error("cannot save " + target.string() + ": " + (error ? error.message() : "not copied"));
    return target.string();
}

bool Window::OpenURL(const std::string& url) {
    if (!SafeLink(url)) {
        LogError("not opening \"" + url + "\": not a link");
        return false;
    }
    if (url.rfind("mailto:", 0) == 0 && !MailProgramKnown()) {
        Log("not opening \"" + url + "\": no program on this desktop opens mail links");
        return false;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        LogError("cannot open \"" + url + "\": xdg-open is not available");
        return false;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

namespace {
Window* gRunningWindow = nullptr;
}  // namespace

Window* RunningWindow() { return gRunningWindow; }
void SetRunningWindow(Window* window) { gRunningWindow = window; }

}  // namespace platform
