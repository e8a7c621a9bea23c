// Files a player keeps in the data folder (a saved game, the archive's games): written
// atomically, read within a size bound, and moved aside whole when they do not read, so that
// nothing in them is ever overwritten or lost.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class KeptFile {
public:
    // Writes `text` to a temporary file beside `path`, flushed to the disk, then renamed over
    // `path`: a process killed at any instant leaves the old file or the new one, never half
    // of one. Throws std::runtime_error naming the file when it cannot (the old file stays).
    static void Write(const std::filesystem::path& path, std::string_view text);
    // The file's text; none when there is no such file. Throws std::runtime_error saying why
    // when it is not a file that can be read, or is larger than `largestBytes` (it is then not
    // read at all).
    static std::optional<std::string> Read(const std::filesystem::path& path, std::uintmax_t largestBytes);
    // Renames the file to "NAME.bad" beside it (".bad.2", ".bad.3" … when that is taken, so an
    // older unreadable file stays too) and returns the new path. Throws std::runtime_error
    // when it cannot be moved.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);
    // A temporary file a killed write left behind beside `path`, if any, is removed.
    static void RemoveLeftOver(const std::filesystem::path& path);
    // The temporary file Write uses for `path`.
    static std::filesystem::path TemporaryFor(const std::filesystem::path& path);
};

}  // namespace platform
