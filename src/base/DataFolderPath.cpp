// The data-folder rule, read from the process environment or from a lookup a test gives.
#include "base/DataFolderPath.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// Turns unset and empty alike into an empty path; the null test must come before the character is
// read.
std::filesystem::path Variable(const DataFolderPath::Lookup& lookup, const char* name) {
    const char* value = lookup(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path DataFolderPath::Resolve(const Lookup& lookup) {
    // Returned without the "quillmate" subfolder that the other two get.
    if (std::filesystem::path own = Variable(lookup, "QUILLMATE_DATA_DIR"); !own.empty()) return own;
    // An empty path is not absolute, so this one test passes over an unset variable as well as a
    // relative one.
    if (const std::filesystem::path xdg = Variable(lookup, "XDG_DATA_HOME"); xdg.is_absolute())
        return xdg / "quillmate";
    if (const std::filesystem::path home = Variable(lookup, "HOME"); !home.empty())
        return home / ".local" / "share" / "quillmate";
    throw std::runtime_error("no data folder: set QUILLMATE_DATA_DIR, XDG_DATA_HOME or HOME");
}

const char* DataFolderPath::Environment(const char* name) { return std::getenv(name); }
