// Taking a SAN token apart from its end: marks, promotion, target square, then what is left
// of the start square.
#include "notation/SanMove.h"

#include "core/Board.h"
#include "core/BoardRepresentation.h"
#include "core/Piece.h"

namespace {

bool IsFile(char c) { return c >= 'a' && c <= 'h'; }
bool IsRank(char c) { return c >= '1' && c <= '8'; }

// Piece letters are upper case only: "b" is a file.
int PieceTypeFromLetter(char letter) {
    switch (letter) {
        case 'K': return Piece::King;
        case 'Q': return Piece::Queen;
        case 'R': return Piece::Rook;
        case 'B': return Piece::Bishop;
        case 'N': return Piece::Knight;
        default: return Piece::None;
    }
}

bool EndsWith(std::string_view text, char c) { return !text.empty() && text.back() == c; }

}  // namespace

std::optional<SanMove> SanMove::Parse(std::string_view text) {
    // Move marks ("!", "?", "!?", ...) and check marks comment on a move; they do not change it.
    while (EndsWith(text, '!') || EndsWith(text, '?')) text.remove_suffix(1);
    while (EndsWith(text, '+') || EndsWith(text, '#')) text.remove_suffix(1);

    SanMove san;
    if (text == "O-O" || text == "O-O-O") {
        san.castling = text == "O-O" ? Castling::Kingside : Castling::Queenside;
        san.pieceType = Piece::King;
        return san;
    }

    san.pieceType = text.empty() ? Piece::None : PieceTypeFromLetter(text.front());
    if (san.pieceType != Piece::None) {
        text.remove_prefix(1);
    } else {
        san.pieceType = Piece::Pawn;
    }

    // A promotion, "=Q" or a bare "Q", ends a pawn move.
    if (san.pieceType == Piece::Pawn && !text.empty()) {
        const int promotion = PieceTypeFromLetter(text.back());
        if (promotion != Piece::None && promotion != Piece::King) {
            san.promotionPieceType = promotion;
            text.remove_suffix(1);
            if (EndsWith(text, '=')) text.remove_suffix(1);
        }
    }

    if (text.size() < 2 || !IsFile(text[text.size() - 2]) || !IsRank(text.back())) return std::nullopt;
    san.targetSquare = BoardRepresentation::IndexFromCoord(text[text.size() - 2] - 'a', text.back() - '1');
    text.remove_suffix(2);

    // A capture mark, or the hyphen of long notation (Ng1-f3), between start and target.
    const bool capture = EndsWith(text, 'x');
    if (capture || EndsWith(text, '-')) text.remove_suffix(1);
    if (!text.empty() && IsFile(text.front())) {
        san.fromFile = text.front() - 'a';
        text.remove_prefix(1);
    }
    if (!text.empty() && IsRank(text.front())) {
        san.fromRank = text.front() - '1';
        text.remove_prefix(1);
    }
    if (!text.empty()) return std::nullopt;

    if (san.pieceType == Piece::Pawn) {
        // A pawn's file is always written: the target's for a push, its own for a capture.
        if (san.fromFile < 0) {
            if (capture || san.fromRank >= 0) return std::nullopt;
            san.fromFile = BoardRepresentation::FileIndex(san.targetSquare);
        }
        const int lastRank = BoardRepresentation::RankIndex(san.targetSquare);
        if ((lastRank == 0 || lastRank == 7) != (san.promotionPieceType != Piece::None)) return std::nullopt;
    }
    return san;
}

bool SanMove::Describes(const Board& board, Move move) const {
    const int from = move.StartSquare();
    if (Piece::PieceType(board.Square[from]) != pieceType) return false;
    if (castling != Castling::None) {
        return move.MoveFlag() == Move::Flag::Castling &&
               (move.TargetSquare() > from) == (castling == Castling::Kingside);
    }
    if (move.TargetSquare() != targetSquare) return false;
    if (fromFile >= 0 && BoardRepresentation::FileIndex(from) != fromFile) return false;
    if (fromRank >= 0 && BoardRepresentation::RankIndex(from) != fromRank) return false;
    return (move.IsPromotion() ? move.PromotionPieceType() : Piece::None) == promotionPieceType;
}
