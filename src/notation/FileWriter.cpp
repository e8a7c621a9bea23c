// Text out to asset files: replace through a temporary file and a rename, or append.
#include "notation/FileWriter.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Puts text into the file behind an asset, then brings the asset's text in step with it. A failed
// write leaves by exception before that last step, so the text in memory stays as it was.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error("cannot write " + path + ": " + what);
}

void WriteFile(const std::string& path, const std::string& text, std::ios::openmode mode) {
    std::ofstream out(path, std::ios::binary | mode);
    if (!out) {
        Fail(path, std::strerror(errno));
    }
    out << text;
    // Closing flushes what is still buffered, so a write error may show only now; the check below
    // has to follow it.
    out.close();
    if (!out) {
        Fail(path, std::strerror(errno));
    }
}

}  // namespace

void FileWriter::WriteToTextAsset_EditorOnly(TextAsset& textAsset, const std::string& text, bool append) {
    const std::string& path = textAsset.path;
    if (path.empty()) {
        throw std::runtime_error("cannot write a text asset that has no file");
    }
    if (append) {
        WriteFile(path, text, std::ios::app);
        textAsset.text += text;
        return;
    }
    const std::string temporary = path + ".partial";
    WriteFile(temporary, text, std::ios::trunc);
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // The message is taken first because the remove below reuses error and would overwrite it.
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        Fail(path, reason);
    }
    textAsset.text = text;
}
