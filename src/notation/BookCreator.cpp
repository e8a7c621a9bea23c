// Building opening-book text from a games file.
#include "notation/BookCreator.h"

#include "core/Board.h"
#include "core/DevLog.h"
#include "core/Stopwatch.h"
#include "notation/FileWriter.h"
#include "notation/PGNLoader.h"

#include <sstream>
#include <string>
#include <vector>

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
    for (const std::string& game : games) {
        const std::vector<Move> moves = PGNLoader::MovesFromPGN(game, maxPlyToRecord);
        board.LoadStartPosition();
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
