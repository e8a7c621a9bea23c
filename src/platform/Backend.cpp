// The desktop's ways of opening a link (xdg-open, started without a shell, for links with a
// plain scheme only, so a link can never become an option or a command) and of keeping a copy
// of a file for the user; and the running window.
#include "platform/Backend.h"

#include "platform/Log.h"

#include <cctype>
#include <cstdlib>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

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

void Window::OpenURL(const std::string& url) {
    if (!SafeLink(url)) {
        LogError("not opening \"" + url + "\": not a link");
        return;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        LogError("cannot open \"" + url + "\": xdg-open is not available");
        return;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

namespace {
Window* gRunningWindow = nullptr;
}  // namespace

Window* RunningWindow() { return gRunningWindow; }
void SetRunningWindow(Window* window) { gRunningWindow = window; }

}  // namespace platform
