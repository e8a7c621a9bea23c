// The desktop's way of opening a link: xdg-open, started without a shell, for links with a
// plain scheme only, so a link can never become an option or a command.
#include "platform/Backend.h"

#include "platform/Log.h"

#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform {

namespace {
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

}  // namespace platform
