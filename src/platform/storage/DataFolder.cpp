// Where the game keeps its files between runs.
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace platform {

namespace {
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}
}  // namespace

std::filesystem::path DataFolder::Path() {
    std::filesystem::path folder = FromEnvironment("QUILLMATE_DATA_DIR");
    if (folder.empty()) {
        std::filesystem::path xdg = FromEnvironment("XDG_DATA_HOME");
        // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
        if (!xdg.empty() && xdg.is_absolute()) {
            folder = xdg / "quillmate";
        } else {
            std::filesystem::path home = FromEnvironment("HOME");
            if (home.empty())
                throw std::runtime_error("no data folder: set QUILLMATE_DATA_DIR, XDG_DATA_HOME or HOME");
            folder = home / ".local" / "share" / "quillmate";
        }
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot create the data folder " + folder.string() + ": " + error.message());
    return folder;
}

}  // namespace platform
