// Small text helpers shared by the readers of FEN, random numbers, settings and perft suites.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TextUtility {
    // The text without spaces, tabs and line ends around it.
    static std::string Trim(std::string_view text);
    // Every field between separators; two separators in a row give an empty field.
    static std::vector<std::string> Split(std::string_view text, char separator);
    // The whole file as bytes; nothing when it cannot be opened or read to its end, or is a
    // folder. Each reader words its own error.
    static std::optional<std::string> ReadFile(const std::string& path);

    // The whole text as a decimal number of type Number; false when it is not one or does
    // not fit. Unsigned types refuse a sign.
    template <typename Number>
    static bool ParseDecimal(std::string_view text, Number& value) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return !text.empty() && error == std::errc() && end == text.data() + text.size();
    }
};
