// match-manager: runs a match between the two newest players of a match folder.
#include "tools/HeadlessFrameLoop.h"
#include "tools/ToolLog.h"
#include "tools/VersusCommunication.h"
#include "tools/VersusManager.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

using namespace Chess::Testing;

namespace {

constexpr const char* usage =
    "usage: match-manager [--dir DIR] [--games N] [--max-plies N] [--pgn OUT.pgn]\n"
    "Waits for two match-players in DIR/Communication (DIR is the current folder when not\n"
    "given), plays N games (10) with colours alternating, draws a game after --max-plies\n"
    "plies (400), appends every game to OUT.pgn, and prints the score.\n";

struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct Arguments {
    std::string dir = ".";
    VersusManager::Options options;
};

int Positive(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
        throw UsageError(option + " needs a whole number of 1 or more, not '" + text + "'");
    }
    return value;
}

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; i++) {
        const std::string argument = argv[i];
        if (i + 1 >= argc) {
            throw UsageError(argument.rfind("--", 0) == 0 ? argument + " needs a value" : "unexpected '" + argument + "'");
        }
        const std::string value = argv[++i];
        if (argument == "--dir") {
            arguments.dir = value;
        } else if (argument == "--games") {
            arguments.options.games = Positive(argument, value);
        } else if (argument == "--max-plies") {
            arguments.options.maxPlies = Positive(argument, value);
        } else if (argument == "--pgn") {
            arguments.options.pgnPath = value;
        } else {
            throw UsageError("unknown option '" + argument + "'");
        }
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    try {
        const Arguments arguments = Parse(argc, argv);
        ToolLog::ShowErrorsOnly();
        VersusCommunication communication(arguments.dir);
        VersusManager manager(communication, arguments.options);
        manager.onReport = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
        std::printf("Waiting for two players in %s\n", communication.CommunicationPath().c_str());
        std::fflush(stdout);
        const bool finished = HeadlessFrameLoop(60).Run([&] {
            communication.Update();
            manager.Update();
            return !manager.MatchOver();
        });
        return finished ? 0 : 130;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "error: %s\n%s", error.what(), usage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 2;
    }
}
