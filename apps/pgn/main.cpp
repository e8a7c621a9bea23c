// pgn: checks that every game of PGN collections reads to its last move, and writes the
// games out again in our own notation.
#include "core/DevLog.h"
#include "engine/TextAsset.h"
#include "notation/FileWriter.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNGameWriter.h"
#include "notation/PGNLoader.h"
#include "tools/CommandLine.h"

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

using Chess::Testing::CommandLine::UsageError;
namespace CommandLine = Chess::Testing::CommandLine;

namespace {

// Runs one of two commands over the named collections. Parse turns the command line into Arguments
// or throws a UsageError; main then walks the inputs in order, a game at a time, and Read turns
// each game into a start position, its moves and a shortfall text. Both commands take this same
// path: write only adds each game's new text to one string, which is saved after the last input.
// The shortfalls gathered on the way are listed at the end and decide the exit status.
constexpr const char* usage =
    "usage:\n"
    "  pgn check IN.pgn...            read every game; list the games not read to their end\n"
    "  pgn write IN.pgn... --out OUT.pgn  write every game again: the seven standard tags\n"
    "                                 (and SetUp and FEN), and our own movetext\n"
    "Exit status 1 when a game was not read to its end, 2 on bad input.\n";

struct Arguments {
    std::string command;
    std::vector<std::string> inputs;
    std::string out;
};

// Options and inputs may come in any order after the command. Only write knows --out; under check
// it falls through to the unknown-option error. When --out is repeated, the last one counts.
Arguments Parse(int argc, char** argv) {
    if (argc < 2) {
        throw UsageError("no command given");
    }
    Arguments arguments;
    arguments.command = argv[1];
    if (arguments.command != "check" && arguments.command != "write") {
        throw UsageError("unknown command '" + arguments.command + "'");
    }
    for (int i = 2; i < argc; i++) {
        const std::string argument = argv[i];
        if (argument == "--out" && arguments.command == "write") {
            if (i + 1 >= argc) {
                throw UsageError("--out needs a value");
            }
            // Stepping i here consumes the value, so the loop doesn't take it for an input, even
            // when it begins with "--".
            arguments.out = argv[++i];
        } else if (argument.rfind("--", 0) == 0) {
            throw UsageError("unknown option '" + argument + "' for " + arguments.command);
        } else {
            arguments.inputs.push_back(argument);
        }
    }
    if (arguments.inputs.empty()) {
        throw UsageError("no collection given");
    }
    if (arguments.command == "write" && arguments.out.empty()) {
        throw UsageError("--out is missing");
    }
    if (arguments.command == "write") CommandLine::RefuseOutputNamingAnInput(arguments.out, arguments.inputs);
    return arguments;
}

// One game as read: its start position and moves, and what kept it from being read whole
// (empty when nothing did).
struct ReadGame {
    bool started = false;  // the start position was read
    Board start;
    std::vector<Move> moves;
    std::string shortfall;
};

// A start position that can't be read ends the attempt with started false and no moves. Only
// std::invalid_argument is turned into a shortfall; other exceptions go on to the caller.
ReadGame Read(const PGNGame& game) {
    ReadGame read;
    try {
        read.start = game.StartPosition();
    } catch (const std::invalid_argument& error) {
        read.shortfall = std::string("not read: ") + error.what();
        return read;
    }
    read.started = true;
    PGNLoader::Stop stop;
    read.moves = PGNLoader::MovesFromPGN(read.start, game.BareMoveText(), INT_MAX, &stop);
    // A stop takes precedence over the collection reader's own problem, so a game is listed once,
    // with one reason.
    if (stop.stopped) {
        read.shortfall = "stopped at \"" + stop.token + "\", move index " + std::to_string(stop.moveIndex) + " (" +
                         stop.reason + ")";
    } else if (!game.problem.empty()) {
        read.shortfall = "may have lost moves: " + game.problem;
    }
    return read;
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::Run(argc, argv, usage, [&] {
        const Arguments arguments = Parse(argc, argv);
        DevLog::Silence();  // games read short are listed below, once each
        int gamesRead = 0;
        long long movesRead = 0;
        std::vector<std::string> readShort;
        std::string written;
        for (const std::string& input : arguments.inputs) {
            const TextAsset collection = TextAsset::Load(input);
            PGNCollectionReader reader(collection.text);
            PGNGame game;
            // The number starts again at 1 for each input, so "b.pgn: game 3" is the third game
            // the reader gave from b.pgn, while gamesRead runs on over all inputs.
            for (int number = 1; reader.Next(game); number++) {
                const ReadGame read = Read(game);
                gamesRead++;
                movesRead += static_cast<long long>(read.moves.size());
                if (!read.shortfall.empty()) {
                    readShort.push_back(input + ": game " + std::to_string(number) + " " + read.shortfall);
                }
                // A game that stopped early is still written, with the moves read up to the stop.
                // One without a start position is left out, though it is counted and listed.
                if (arguments.command == "write" && read.started) {
                    written += PGNGameWriter::Write(game.tags, read.start, read.moves, game.Result());
                }
            }
        }
        if (arguments.command == "write") {
            TextAsset out{arguments.out, ""};
            FileWriter::WriteToTextAsset_EditorOnly(out, written, false);
        }
        std::printf("games read: %d, moves read: %lld\n", gamesRead, movesRead);
        for (const std::string& line : readShort) {
            std::printf("%s\n", line.c_str());
        }
        // Reached after the output is written, so status 1 from write still leaves a complete
        // run's file behind.
        return readShort.empty() ? 0 : 1;
    });
}
