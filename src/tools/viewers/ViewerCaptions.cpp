/*
 * Turns a position, a list of moves or a game's tags into short display strings. Each caption is
 * worked out afresh from its arguments and nothing is kept between calls. Text taken from tags
 * goes through Known, which blanks unknown values, and then through Plain before it is returned.
 */
#include "tools/viewers/ViewerCaptions.h"

#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "notation/PGNCreator.h"
#include "notation/PGNGame.h"

namespace Chess {

std::string ViewerCaptions::Turn(const Board& board) {
    Board position = board;
    MoveGenerator generator;
    // InCheck must be asked after this call on the same generator. With no legal moves, check
    // tells mate from stalemate, and the side to move is the one that lost.
    const MoveList moves = generator.GenerateMoves(position, true);
    if (moves.empty()) {
        if (!generator.InCheck()) return "Stalemate";
        return std::string("Checkmate, ") + (board.WhiteToMove ? "black" : "white") + " wins";
    }
    return board.WhiteToMove ? "White to move" : "Black to move";
}

std::string ViewerCaptions::RecentMoves(const Board& start, const std::vector<Move>& moves, int plies) {
    // With 15 moves and 12 plies this is 3: three moves are replayed and the text starts at the
    // fourth. Comparing first keeps the unsigned subtraction from wrapping on short lists.
    const std::size_t first =
        moves.size() > static_cast<std::size_t>(plies) ? moves.size() - static_cast<std::size_t>(plies) : 0;
    Board from = start;
    for (std::size_t i = 0; i < first; i++) from.MakeMove(moves[i], false);
    std::string text =
        PGNCreator::CreatePGN(from, std::vector<Move>(moves.begin() + static_cast<std::ptrdiff_t>(first), moves.end()));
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
    // In PGN "*" marks a game without a result, so it is not shown.
    if (result != "*") text += (text.empty() ? "" : " \u00B7 ") + result;
    return Plain(text);
}

std::string ViewerCaptions::Plain(const std::string& text) {
    std::string plain;
    // Going byte by byte cannot damage UTF-8 text, since every byte of a multi-byte character is
    // above the ASCII range.
    for (const char c : text) {
        if (c == '<') {
            plain += "\u2039";
        } else {
            plain += c;
        }
    }
    return plain;
}

}  // namespace Chess
