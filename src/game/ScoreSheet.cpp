// Each move written from the position before it, on a copy of the start.
#include "game/ScoreSheet.h"

#include "notation/PGNCreator.h"
#include "platform/ui/Label.h"

#include <algorithm>

ScoreSheet::Rows ScoreSheet::Write(const Board& start, const std::vector<Move>& moves, int maxRows) {
    struct Row {
        int number;
        std::string white, black;
    };
    std::vector<Row> rows;
    Board board = start;
    int number = (board.plyCount / 2) + 1;
    for (const Move move : moves) {
        const std::string text = PGNCreator::NotationFromMove(board, move);
        if (board.WhiteToMove || rows.empty()) rows.push_back({number, board.WhiteToMove ? text : "...", ""});
        if (!board.WhiteToMove) {
            rows.back().black = text;
            number++;
        }
        board.MakeMove(move, false);
    }
    Rows written;
    const std::size_t first = rows.size() > static_cast<std::size_t>(maxRows) ? rows.size() - static_cast<std::size_t>(maxRows) : 0;
    for (std::size_t i = first; i < rows.size(); i++) {
        const char* newline = i + 1 < rows.size() ? "\n" : "";
        written.numbers += std::to_string(rows[i].number) + "." + newline;
        written.white += rows[i].white + newline;
        written.black += rows[i].black + newline;
    }
    return written;
}

void ScoreSheet::Show(const Board& start, const std::vector<Move>& moves) {
    const Rows rows = Write(start, moves, maxRows);
    if (numbers) numbers->text = rows.numbers;
    if (whiteMoves) whiteMoves->text = rows.white;
    if (blackMoves) blackMoves->text = rows.black;
}
