// Atomic writes through a temporary file and rename; reads bounded by the file's size.
#include "platform/storage/KeptFile.h"

#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace platform {

std::filesystem::path KeptFile::TemporaryFor(const std::filesystem::path& path) {
    // The suffix is added to the whole name, not swapped for the extension: "save.json" gives
    // "save.json.tmp". The result lies in the same folder, which the rename in Write needs to
    // replace the file in one step.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

void KeptFile::Write(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path temporary = TemporaryFor(path);
    FILE* out = std::fopen(temporary.c_str(), "wb");
    // The chain stops at the first failure, so fileno is reached only with an open file. The order
    // matters: fflush hands the C library's buffer to the system, and only then can fsync put it
    // on the disk.
    bool ok = out && std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
              ::fsync(fileno(out)) == 0;
    // Closed after a failed write too, so the handle is not leaked; a close that fails also stops
    // the rename.
    if (out && std::fclose(out) != 0) ok = false;
    std::error_code error;
    if (ok) std::filesystem::rename(temporary, path, error);
    // `error` is set by the rename alone, so a write that failed earlier is reported without a
    // reason.
    if (!ok || error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot write " + path.string() + (error ? ": " + error.message() : ""));
    }
}

std::optional<std::string> KeptFile::Read(const std::filesystem::path& path, std::uintmax_t largestBytes) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested before `error`, since a missing file can set that as well and is a normal answer
    // here, not a failure.
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (error) throw std::runtime_error("cannot read " + path.string() + ": " + error.message());
    if (status.type() != std::filesystem::file_type::regular) {
        throw std::runtime_error(path.string() + " is not a file");
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw std::runtime_error("cannot read " + path.string() + ": " + error.message());
    if (size > largestBytes) {
        throw std::runtime_error(path.string() + " is " + std::to_string(size) + " bytes, more than the " +
                                 std::to_string(largestBytes) + " such a file can be");
    }
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::string text(static_cast<std::size_t>(size), '\0');
    const std::size_t got = std::fread(text.data(), 1, text.size(), in);
    // A file that grew meanwhile is read only as far as the bound allows, and then refused.
    const bool more = std::fgetc(in) != EOF;
    std::fclose(in);
    text.resize(got);
    if (more) throw std::runtime_error(path.string() + " grew while it was being read");
    return text;
}

std::filesystem::path KeptFile::MoveAside(const std::filesystem::path& path) {
    std::filesystem::path bad = path;
    bad += ".bad";
    // The plain ".bad" counts as the first, so numbering starts at 2: with "a.bad" and "a.bad.2"
    // taken, the file becomes "a.bad.3". A free name must be found first, because the rename below
    // would replace a file already there. The last name tried ends in 1000.
    for (int n = 2; std::filesystem::exists(bad); ++n) {
        if (n > 1000) throw std::runtime_error("cannot move " + path.string() + " aside: too many .bad files");
        bad = path;
        bad += ".bad." + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(path, bad, error);
    if (error) throw std::runtime_error("cannot move " + path.string() + " aside: " + error.message());
    return bad;
}

void KeptFile::RemoveLeftOver(const std::filesystem::path& path) {
    std::error_code ignored;
    // Having no such file is the usual case and no error; a failed removal is ignored, as the next
    // Write opens the same name and empties it.
    std::filesystem::remove(TemporaryFor(path), ignored);
}

}  // namespace platform
