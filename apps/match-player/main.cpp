// match-player: one engine of a file-based match, run in a frame loop without a window.
#include "engine/AISettings.h"
#include "tools/CommandLine.h"
#include "tools/HeadlessFrameLoop.h"
#include "tools/ToolLog.h"
#include "tools/VersusCommunication.h"
#include "tools/VersusPlayer.h"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace Chess::Testing;
using CommandLine::UsageError;

namespace {

// Takes part in a match through files in a shared folder instead of a direct connection. main
// loads the search settings, joins the folder as a named player and then, 60 times a second,
// updates the communication and the player and prints what the player's log has gained. When the
// loop ends, it removes the player's own file.
constexpr const char* usage =
    "usage: match-player --name NAME [--settings FILE] [--dir DIR]\n"
    "Plays the games a match-manager starts in DIR/Communication (DIR is the current folder\n"
    "when not given) with the search settings of FILE (the game's own when not given).\n"
    "NAME: letters, digits, \"-\" and \"_\". Stops on Ctrl-C or SIGTERM.\n";

// Only the name has no default. The settings path is built from the asset folder compiled into the
// program, while "." follows the folder the program is started from.
struct Arguments {
    std::string name;
    std::string settings = std::string(QUILLMATE_ASSET_DIR) + "/settings/AISettings.json";
    std::string dir = ".";
};

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    CommandLine::OptionsWithValues(argc, argv, [&](const std::string& option, const std::string& value) {
        if (option == "--name") {
            arguments.name = value;
        } else if (option == "--settings") {
            arguments.settings = value;
        } else if (option == "--dir") {
            arguments.dir = value;
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    });
    if (arguments.name.empty()) {
        throw UsageError("--name is missing");
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::Run(argc, argv, usage, [&] {
        const Arguments arguments = Parse(argc, argv);
        ToolLog::ShowErrorsOnly();
        AISettings settings;
        settings.LoadFromFile(arguments.settings);
        VersusCommunication communication(arguments.dir);
        VersusPlayer player(arguments.name, settings, communication);
        player.Start();
        CommandLine::PrintLine("Player " + player.playerInfo.playerName + " (id " +
                               std::to_string(player.playerInfo.id) + ") is waiting in " +
                               communication.CommunicationPath());
        std::size_t shown = 0;  // how much of the on-screen log has been printed
        HeadlessFrameLoop(60).Run([&] {
            communication.Update();
            player.Update();
            if (player.logUI.size() > shown) {
                // The log is treated as text that only grows, and shown is the offset of the first
                // unprinted character: with 120 shown and 150 in the log, the last 30 are written.
                // The flush makes them appear at once even through a pipe.
                std::fputs(player.logUI.c_str() + shown, stdout);
                std::fflush(stdout);
                shown = player.logUI.size();
            }
            return true;
        });
        // Leave no file behind for a later manager to pair with.
        std::error_code ignored;
        // The error_code overload reports failure without throwing, so a file that is already gone
        // does not turn a normal stop into an error.
        std::filesystem::remove(communication.PlayerFilePath(player.playerInfo), ignored);
        return 0;
    });
}
