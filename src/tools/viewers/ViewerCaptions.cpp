#include "tools/viewers/ViewerCaptions.h"

#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "game/DiagnosticsText.h"
#include "notation/PGNCreator.h"
#include "notation/PGNGame.h"

#include <algorithm>

namespace Chess {

std::string ViewerCaptions::Turn(const Board& board) {
    Board position = board;
    MoveGenerator generator;
    const MoveList moves = generator.GenerateMoves(position, true);
    if (moves.empty()) {
        if (!generator.InCheck()) return "Stalemate";
        return std::string("Checkmate, ") + (board.WhiteToMove ? "black" : "white") + " wins";
    }
    return board.WhiteToMove ? "White to move" : "Black to move";
}

std::string ViewerCaptions::RecentMoves(const Board& start, const std::vector<Move>& moves, int plies) {
    const std::size_t first = moves.size() > static_cast<std::size_t>(plies) ? moves.size() - static_cast<std::size_t>(plies) : 0;
    Board from = start;
    for (std::size_t i = 0; i < first; i++) from.MakeMove(moves[i], false);
    std::string text = PGNCreator::CreatePGN(from, std::vector<Move>(moves.begin() + static_cast<std::ptrdiff_t>(first), moves.end()));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

namespace {

// A tag's value, or empty when it is unknown ("?", or made of "?" and ".", as dates are).
std::string Known(const PGNGame& game, const std::string& tag) {
    const std::string value = game.TagValue(tag);
    return value.find_first_not_of("?.") == std::string::npos ? "" : value;
}

}  // namespace

std::string ViewerCaptions::Players(const PGNGame& game) {
    const std::string white = Known(game, "White");
    const std::string black = Known(game, "Black");
    return Plain("\u2654 " + (white.empty() ? std::string("White") : white) + "\n\u265A " +
                 (black.empty() ? std::string("Black") : black));
}

std::string ViewerCaptions::Event(const PGNGame& game) {
    std::string text = Known(game, "Event");
    const std::string site = Known(game, "Site");
    // A site that repeats the event ("London", "London ENG") says nothing new.
    if (!site.empty() && (text.empty() || site.rfind(text, 0) != 0)) text += (text.empty() ? "" : ", ") + site;
    const std::string year = Known(game, "Date").substr(0, 4);
    if (year.find_first_of("?.") == std::string::npos && !year.empty()) text += (text.empty() ? "" : ", ") + year;
    const std::string result = game.Result();
    if (result != "*") text += (text.empty() ? "" : " \u00B7 ") + result;
    return Plain(text);
}

std::string ViewerCaptions::Plain(const std::string& text) {
    std::string plain;
    for (const char c : text) {
        if (c == '<') {
            plain += "\u2039";
        } else {
            plain += c;
        }
    }
    return plain;
}

std::string ViewerCaptions::ScoreSheet(const Board& start, const std::vector<std::string>& notation, int reached,
                                       int rows, platform::Color mark) {
    if (notation.empty()) return "No moves";
    // Plies are placed in rows of two from the game's first white move; a game that starts
    // with black to move has an empty first half-row.
    const int offset = start.WhiteToMove ? 0 : 1;
    const int firstNumber = start.plyCount / 2 + 1;
    const int total = static_cast<int>(notation.size()) + offset;
    const int rowCount = (total + 1) / 2;
    // The row of the last move made stands in the middle of the window (just above it with an
    // even number of rows), so the moves to come show below it.
    const int current = reached > 0 ? (reached - 1 + offset) / 2 : 0;
    const int firstRow = std::clamp(current - (rows - 1) / 2, 0, std::max(0, rowCount - rows));
    const std::string markTag = "<color=#" + DiagnosticsText::Hex(mark) + "><b>";

    std::string text;
    for (int row = firstRow; row < std::min(rowCount, firstRow + rows); row++) {
        if (!text.empty()) text += "\n";
        text += std::to_string(firstNumber + row) + ".";
        for (int half = 0; half < 2; half++) {
            const int ply = row * 2 + half - offset;
            if (ply < 0) {
                text += " ...";
                continue;
            }
            if (ply >= static_cast<int>(notation.size())) break;
            const std::string& san = notation[static_cast<std::size_t>(ply)];
            text += " " + (ply == reached - 1 ? markTag + san + "</b></color>" : san);
        }
    }
    return text;
}

}  // namespace Chess
