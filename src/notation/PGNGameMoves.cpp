// Reading one game to its last move, and the first game of a file.
#include "notation/PGNGameMoves.h"

#include "core/TextUtility.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNLoader.h"

#include <climits>
#include <stdexcept>

// Turns a parsed PGN record into moves by replaying its bare movetext from the start position, and
// refuses the whole game when the replay stops early. FirstOfFile hands it the first record the
// collection reader yields and puts the path in front of its message.
PGNGameMoves PGNGameMoves::Read(const PGNGame& game) {
    PGNGameMoves read;
    read.game = game;
    read.start = game.StartPosition();
    PGNLoader::Stop stop;
    read.moves = PGNLoader::MovesFromPGN(read.start, game.BareMoveText(), INT_MAX, &stop);
    if (stop.stopped) {
        throw std::invalid_argument("the game stops at \"" + stop.token + "\", move index " +
                                    std::to_string(stop.moveIndex) + " (" + stop.reason + ")");
    }
    // Checked after the replay, so a game with both faults is reported by the token it stopped at.
    if (!game.problem.empty()) throw std::invalid_argument("the game may have lost moves: " + game.problem);
    return read;
}

PGNGameMoves PGNGameMoves::FirstOfFile(const std::string& path) {
    const std::optional<std::string> text = TextUtility::ReadFile(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    PGNCollectionReader reader(*text);
    PGNGame game;
    if (!reader.Next(game)) throw std::invalid_argument(path + " holds no game");
    try {
        return Read(game);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(path + ": " + error.what());
    }
}
