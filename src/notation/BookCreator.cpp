// Building opening-book text from a games file.
#include "notation/BookCreator.h"

#include "core/Board.h"
#include "core/DevLog.h"
#include "core/Stopwatch.h"
#include "notation/FileWriter.h"
#include "notation/GamesFileLine.h"
#include "notation/PGNLoader.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A line of the games file, with its start position loaded into `start`. Throws
// std::invalid_argument naming the file and line when that position cannot be read.
GamesFileLine ReadGamesLine(const std::string& path, int lineNumber, const std::string& line, Board& start) {
    try {
        GamesFileLine game = GamesFileLine::Read(line);
        if (game.startFen.empty()) {
            start.LoadStartPosition();
        } else {
            start.LoadPosition(game.startFen);
        }
        return game;
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(path + ": line " + std::to_string(lineNumber) + ": " + error.what());
    }
}

}  // namespace

void BookCreator::CreateBook() {
    Stopwatch stopwatch;
    stopwatch.Start();
    Book book;
    Board board;
    // The book's map has no order; the text lists positions in the order they were first seen.
    std::vector<std::uint64_t> keysInOrder;

    // The games end at the end of the text or at the first empty line.
    std::vector<std::string> games;
    std::istringstream lines(gamesFile.text);
    for (std::string game; std::getline(lines, game) && !game.empty() && game != "\r";) {
        games.push_back(std::move(game));
    }

    gamesRead = 0;
    movesCounted = 0;
    Board start;
    for (std::size_t i = 0; i < games.size(); i++) {
        const GamesFileLine game = ReadGamesLine(gamesFile.path, static_cast<int>(i + 1), games[i], start);
        const std::vector<Move> moves = PGNLoader::MovesFromPGN(start, game.moveText, maxPlyToRecord);
        board = start;
        for (const Move move : moves) {
            if (!book.HasPosition(board.ZobristKey)) keysInOrder.push_back(board.ZobristKey);
            book.Add(board.ZobristKey, move);
            board.MakeMove(move, false);
        }
        gamesRead++;
        movesCounted += static_cast<long long>(moves.size());
        if (onProgress) onProgress(gamesRead, static_cast<int>(games.size()));
    }

    std::string bookText;
    positionsWritten = 0;
    movesWritten = 0;
    for (const std::uint64_t key : keysInOrder) {
        std::string line = std::to_string(key) + ":";
        bool anyWritten = false;
        for (const BookPosition::Entry& entry : book.GetBookPosition(key).numTimesMovePlayed) {
            if (entry.numTimesPlayed < minMovePlayCount) continue;
            if (anyWritten) line += ",";
            line.append(" ").append(std::to_string(entry.move.Value()));
            line.append(" (").append(std::to_string(entry.numTimesPlayed)).append(")");
            anyWritten = true;
            movesWritten++;
        }
        if (anyWritten) {
            bookText += line + "\n";
            positionsWritten++;
        }
    }
    FileWriter::WriteToTextAsset_EditorOnly(bookFile, bookText, append);

    DevLog::Log("Created book: " + std::to_string(stopwatch.ElapsedMilliseconds()) + " ms.");
}
