// match-manager: runs a match between the two newest players of a match folder.
#include "tools/CommandLine.h"
#include "tools/HeadlessFrameLoop.h"
#include "tools/ToolLog.h"
#include "tools/VersusCommunication.h"
#include "tools/VersusManager.h"

#include <string>

using namespace Chess::Testing;
using CommandLine::UsageError;

namespace {

// Steps a VersusManager in a frame loop until its match is over. Parse fills the manager's options
// and the folder; main builds the VersusCommunication first, since the manager is constructed on
// it, and updates both in each frame. The exit status tells whether the loop reached the end of
// the match.
constexpr const char* usage =
    "usage: match-manager [--dir DIR] [--games N] [--max-plies N] [--pgn OUT.pgn]\n"
    "Waits for two match-players in DIR/Communication (DIR is the current folder when not\n"
    "given), plays N games (10) with colours alternating, draws a game after --max-plies\n"
    "plies (400), appends every game to OUT.pgn, and prints the score.\n";

struct Arguments {
    std::string dir = ".";
    VersusManager::Options options;
};

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    // The callback writes into the local arguments through its reference capture; options not
    // given keep the defaults of the structs.
    CommandLine::OptionsWithValues(argc, argv, [&](const std::string& option, const std::string& value) {
        if (option == "--dir") {
            arguments.dir = value;
        } else if (option == "--games") {
            arguments.options.games = CommandLine::WholeNumber(option, value, 1);
        } else if (option == "--max-plies") {
            arguments.options.maxPlies = CommandLine::WholeNumber(option, value, 1);
        } else if (option == "--pgn") {
            arguments.options.pgnPath = value;
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    });
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::Run(argc, argv, usage, [&] {
        const Arguments arguments = Parse(argc, argv);
        ToolLog::ShowErrorsOnly();
        VersusCommunication communication(arguments.dir);
        VersusManager manager(communication, arguments.options);
        // Set before the loop, so that reports from the very first Update are printed too.
        manager.onReport = CommandLine::PrintLine;
        CommandLine::PrintLine("Waiting for two players in " + communication.CommunicationPath());
        // Communication is updated first in each frame, then the manager. The callback returns
        // true to go on, and false once the match is over.
        const bool finished = HeadlessFrameLoop(60).Run([&] {
            communication.Update();
            manager.Update();
            return !manager.MatchOver();
        });
        // By shell convention 130 means ended by Ctrl-C: 128 plus 2, the number of SIGINT.
        return finished ? 0 : 130;
    });
}
