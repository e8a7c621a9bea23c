// One move written in standard algebraic notation, taken apart: castling, or the piece, what
// the text says of the start square, the target and the promotion piece. Reading it is
// strict about its form (nothing may follow the move but check and move marks); the legal
// moves then decide which move it is.
#pragma once

#include "core/Move.h"

#include <optional>
#include <string_view>

class Board;

struct SanMove {
    enum class Castling { None, Kingside, Queenside };

    Castling castling = Castling::None;
    int pieceType = 0;  // Piece::Pawn for a pawn move
    int fromFile = -1;  // 0 to 7 when the text gives it (a pawn's always), else -1
    int fromRank = -1;  // 0 to 7 when the text gives it, else -1
    int targetSquare = -1;
    int promotionPieceType = 0;  // 0 when the move is no promotion

    // "Nbd2", "exd8=Q+", "O-O-O#", "e4!?", "Ng1-f3"; nothing for anything else, such as
    // "Nqqqqf3", "0-0", "e8" without its promotion piece or a lone "Q".
    static std::optional<SanMove> Parse(std::string_view text);

    // Whether `move`, a legal move of the board's position, is the one the text describes.
    bool Describes(const Board& board, Move move) const;
};
