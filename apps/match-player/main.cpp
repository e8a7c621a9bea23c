// match-player: one engine of a file-based match, run in a frame loop without a window.
#include "engine/AISettings.h"
#include "tools/HeadlessFrameLoop.h"
#include "tools/ToolLog.h"
#include "tools/VersusCommunication.h"
#include "tools/VersusPlayer.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

using namespace Chess::Testing;

namespace {

constexpr const char* usage =
    "usage: match-player --name NAME [--settings FILE] [--dir DIR]\n"
    "Plays the games a match-manager starts in DIR/Communication (DIR is the current folder\n"
    "when not given) with the search settings of FILE (the game's own when not given).\n"
    "NAME: letters, digits, \"-\" and \"_\". Stops on Ctrl-C or SIGTERM.\n";

struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct Arguments {
    std::string name;
    std::string settings = std::string(QUILLMATE_ASSET_DIR) + "/settings/AISettings.json";
    std::string dir = ".";
};

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; i++) {
        const std::string argument = argv[i];
        if (i + 1 >= argc) {
            throw UsageError(argument.rfind("--", 0) == 0 ? argument + " needs a value" : "unexpected '" + argument + "'");
        }
        const std::string value = argv[++i];
        if (argument == "--name") {
            arguments.name = value;
        } else if (argument == "--settings") {
            arguments.settings = value;
        } else if (argument == "--dir") {
            arguments.dir = value;
        } else {
            throw UsageError("unknown option '" + argument + "'");
        }
    }
    if (arguments.name.empty()) {
        throw UsageError("--name is missing");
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
        AISettings settings;
        settings.LoadFromFile(arguments.settings);
        VersusCommunication communication(arguments.dir);
        VersusPlayer player(arguments.name, settings, communication);
        player.Start();
        std::printf("Player %s (id %d) is waiting in %s\n", player.playerInfo.playerName.c_str(), player.playerInfo.id,
                    communication.CommunicationPath().c_str());
        std::fflush(stdout);
        std::size_t shown = 0;  // how much of the on-screen log has been printed
        HeadlessFrameLoop(60).Run([&] {
            communication.Update();
            player.Update();
            if (player.logUI.size() > shown) {
                std::fputs(player.logUI.c_str() + shown, stdout);
                std::fflush(stdout);
                shown = player.logUI.size();
            }
            return true;
        });
        // Leave no file behind for a later manager to pair with.
        std::error_code ignored;
        std::filesystem::remove(communication.PlayerFilePath(player.playerInfo), ignored);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "error: %s\n%s", error.what(), usage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 2;
    }
    return 0;
}
