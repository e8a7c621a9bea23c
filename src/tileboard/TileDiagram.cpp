/*
 * Turns a piece placement string into a list of pieces in one pass, keeping the current row and
 * the next free x. Letters and digits advance x, and a slash closes the row. Malformed text throws
 * with its row counted from 1, so callers never get a partial list.
 */
#include "tileboard/TileDiagram.h"

#include <cctype>
#include <stdexcept>

namespace tileboard {

namespace {
PieceType KindOf(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'p': return PieceType::PAWN;
        case 'b': return PieceType::BISHOP;
        case 'n': return PieceType::KNIGHT;
        case 'r': return PieceType::ROOK;
        case 'q': return PieceType::QUEEN;
        case 'k': return PieceType::KING;
        default: return PieceType::NONE;
    }
}

[[noreturn]] void Fail(const std::string& diagram, int row, const std::string& what) {
    throw std::invalid_argument("tile diagram \"" + diagram + "\", row " + std::to_string(row + 1) + ": " + what);
}
}  // namespace

std::vector<PlacedPiece> TileDiagram::Read(const std::string& diagram) {
    std::vector<PlacedPiece> pieces;
    int row = 0, x = 0;
    for (char c : diagram) {
        if (c == '/') {
            // Catches short rows: "ppp/" stops at x = 3.
            if (x != 8) Fail(diagram, row, "holds " + std::to_string(x) + " tiles, not 8");
            if (++row > 7) Fail(diagram, row, "one row too many");
            x = 0;
        } else if (c >= '1' && c <= '8') {
            x += c - '0';
        } else if (KindOf(c) != PieceType::NONE) {
            // A ninth piece is not stored; x still advances, so the check below throws.
            if (x < 8)
                pieces.push_back({KindOf(c),
                                  std::isupper(static_cast<unsigned char>(c)) ? PlayerTeam::WHITE : PlayerTeam::BLACK,
                                  x, 7 - row});
            ++x;
        } else {
            Fail(diagram, row, std::string("'") + c + "' is not a piece, a digit or '/'");
        }
        if (x > 8) Fail(diagram, row, "runs past 8 tiles");
    }
    // The last row has no slash after it, so its length is checked here.
    if (row != 7 || x != 8) Fail(diagram, row, "the diagram needs eight full rows");
    return pieces;
}

}  // namespace tileboard
