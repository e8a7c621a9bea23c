// Trimming and splitting without surprises (nothing is dropped, empty fields stay), and
// whole-file reads.
#include "core/TextUtility.h"

#include <filesystem>
#include <fstream>
#include <sstream>

std::string TextUtility::Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> TextUtility::Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        // Without a further separator the field runs to the end of the text. "a,,b" gives "a", ""
        // and "b", and an empty text gives one empty field, so the result is never an empty
        // vector.
        fields.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return fields;
        start = at + 1;
    }
}

std::optional<std::string> TextUtility::ReadFile(const std::string& path) {
    // A folder opens like a file here and reads as nothing, which every reader would take
    // for an empty file.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}
