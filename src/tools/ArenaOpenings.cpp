// Reading openings, and walking the book.
#include "tools/ArenaOpenings.h"

#include "core/TextUtility.h"
#include "notation/GamesFileLine.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNLoader.h"
#include "tools/MatchReferee.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Chess::Testing {

namespace {

// A FEN has seven slashes between its eight ranks and spaces between its fields. Movetext ending
// in "1/2-1/2" has only the slash of its result, so it does not pass.
bool LooksLikeFen(const std::string& line) {
    return std::count(line.begin(), line.end(), '/') == 7 && line.find(' ') != std::string::npos;
}

// Engines play on from where an opening ends: both kings must be there, and the game not over.
ArenaOpening Playable(ArenaOpening opening, const std::string& where) {
    Board board;
    try {
        board = opening.StartPosition();
    } catch (const std::exception& error) {
        throw std::runtime_error(where + ": " + error.what());
    }
    // The moves are played on a board of its own just to judge the final position; the opening is
    // returned as it came.
    for (const Move move : opening.moves) board.MakeMove(move);
    if (const std::string unplayable = MatchReferee::Unplayable(board); !unplayable.empty()) {
        throw std::runtime_error(where + ": no game can be played from this opening: " + unplayable);
    }
    return opening;
}

ArenaOpening FromMoveText(const std::string& fen, const std::string& moveText, int maxPlies, const std::string& where) {
    ArenaOpening opening;
    opening.fen = fen;
    PGNLoader::Stop stop;
    try {
        opening.moves = PGNLoader::MovesFromPGN(opening.StartPosition(), moveText, maxPlies, &stop);
    } catch (const std::exception& error) {
        throw std::runtime_error(where + ": " + error.what());
    }
    // Stopping early is an error only if plies are still wanted. Once maxPlies moves have been
    // read, a stop changes nothing in the opening.
    if (stop.stopped && static_cast<int>(opening.moves.size()) < maxPlies) {
        throw std::runtime_error(where + ": stopped at \"" + stop.token + "\" (" + stop.reason + ")");
    }
    return Playable(opening, where);
}

}  // namespace

std::vector<ArenaOpening> ArenaOpenings::FromFile(const std::string& path, int maxPlies) {
    const std::optional<std::string> text = TextUtility::ReadFile(path);
    if (!text) throw std::runtime_error("cannot read openings file " + path);
    std::vector<ArenaOpening> openings;
    // Only the lower-case ending ".pgn" selects the collection reader; any other file is read as
    // one opening a line.
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".pgn") == 0) {
        PGNCollectionReader reader(*text);
        PGNGame game;
        for (int number = 1; reader.Next(game); number++) {
            // A game without moves gives no opening but is still counted, so the number in an
            // error message is the game's place in the file.
            if (!game.HasMoves()) continue;
            const std::string where = path + ": game " + std::to_string(number);
            try {
                // Called only for its exception, so that a start position that cannot be read is
                // reported with the file and game.
                game.StartPosition();
            } catch (const std::exception& error) {
                throw std::runtime_error(where + ": " + error.what());
            }
            openings.push_back(FromMoveText(game.HasOwnStartPosition() ? game.TagValue("FEN") : "", game.BareMoveText(),
                                            maxPlies, where));
        }
        return openings;
    }
    std::istringstream lines(*text);
    std::string line;
    for (int number = 1; std::getline(lines, line); number++) {
        // getline leaves the carriage return of a Windows line ending, which would otherwise
        // become part of the FEN or movetext.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        const std::string where = path + ": line " + std::to_string(number);
        // A line that begins with "[FEN" can also have seven slashes and a space, but it must go
        // to the games-file reader, which separates the position from the moves after it.
        if (LooksLikeFen(line) && line.rfind("[FEN", 0) != 0) {
            ArenaOpening opening;
            opening.fen = line;
            openings.push_back(Playable(opening, where));
            continue;
        }
        GamesFileLine game;
        try {
            game = GamesFileLine::Read(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(where + ": " + error.what());
        }
        openings.push_back(FromMoveText(game.startFen, game.moveText, maxPlies, where));
    }
    return openings;
}

std::vector<ArenaOpening> ArenaOpenings::FromBook(Book& book, int count, int plies) {
    std::vector<ArenaOpening> openings;
    std::set<std::vector<std::uint16_t>> seen;
    // A book may not hold that many different walks: after enough tries, repeats are taken.
    for (int tries = 0; static_cast<int>(openings.size()) < count; tries++) {
        ArenaOpening opening;
        Board board = opening.StartPosition();
        std::vector<std::uint16_t> values;
        // The walk stops where the book has no entry, so an opening may be shorter than `plies`,
        // or empty if the start position itself is absent.
        for (int ply = 0; ply < plies && book.HasPosition(board.ZobristKey); ply++) {
            const Move move = book.GetRandomBookMoveWeighted(board.ZobristKey);
            // The book is looked up by key alone, so its move is checked against the real board;
            // an illegal one ends the walk and the moves before it are kept.
            if (!MatchReferee::IsLegal(board, move)) break;
            opening.moves.push_back(move);
            values.push_back(move.Value());
            board.MakeMove(move);
        }
        // Walks are compared by their move values. With a count of 10 and a book that holds a
        // single walk, it is taken at try 0 and then again at tries 501 to 509, so the loop still
        // ends.
        if (seen.insert(values).second || tries > 50 * count) openings.push_back(opening);
    }
    return openings;
}

}  // namespace Chess::Testing
