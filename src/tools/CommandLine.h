// What the developer commands share: "--help", whole-number and NAME=VALUE options, and the
// error form (a line "error: ..." on standard error and exit status 2; the usage too when the
// command line itself was wrong).
#pragma once

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Chess::Testing::CommandLine {

// A command line that cannot be run.
struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The whole of `text` as a number of at least `minimum`.
inline int WholeNumber(const std::string& option, const std::string& text, int minimum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum) {
        throw UsageError(option + " needs a whole number of " + std::to_string(minimum) + " or more, not '" + text +
                         "'");
    }
    return value;
}

// "NAME=VALUE" split at its first "=" (an engine's name and command, an option and its value).
inline std::pair<std::string, std::string> NameAndValue(const std::string& option, const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) throw UsageError(option + " needs NAME=VALUE, not '" + text + "'");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// The words of `text`, split at blanks (a command line given as one value).
inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream words(text);
    std::vector<std::string> list;
    for (std::string word; words >> word;) list.push_back(word);
    return list;
}

// Hands every "--option value" pair of the command line to `take`, which throws UsageError
// for an option it does not know.
inline void OptionsWithValues(int argc, char** argv,
                              const std::function<void(const std::string& option, const std::string& value)>& take) {
    for (int i = 1; i < argc; i++) {
        const std::string option = argv[i];
        if (option.rfind("--", 0) != 0) {
            throw UsageError("unexpected '" + option + "'");
        }
        if (i + 1 >= argc) {
            throw UsageError(option + " needs a value");
        }
        take(option, argv[++i]);
    }
}

// An output that is also one of the inputs would be replaced by what was read from it (a
// collection cut short at a bad move, say): refused, however the path spells it.
inline void RefuseOutputNamingAnInput(const std::string& out, const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) {
        std::error_code error;
        if (std::filesystem::equivalent(out, input, error)) {
            throw std::invalid_argument("--out " + out + " is the input " + input +
                                        "; write the output to another file");
        }
    }
}

// Prints one line on standard output at once, so whoever reads a pipe sees it as it happens.
inline void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Runs the command's body and returns its exit status.
inline int Run(int argc, char** argv, const char* usage, const std::function<int()>& body) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    try {
        return body();
    } catch (const UsageError& error) {
        std::fprintf(stderr, "error: %s\n%s", error.what(), usage);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
    }
    return 2;
}

}  // namespace Chess::Testing::CommandLine
