// Counting material and finding the pieces that give check, on a plain square array (the
// board's lists are not built yet when a FEN is read).
#include "core/PositionValidity.h"

#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "core/PrecomputedMoveData.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Tables = PrecomputedMoveData;

// Indexed by what ColourIndex returns, so white has to stay first.
constexpr const char* colourNames[2] = {"white", "black"};

// Whatever is not white counts as black, an empty square included, so callers rule out empty
// squares before they use the result as an index.
int ColourIndex(int piece) { return Piece::IsColour(piece, Piece::White) ? 0 : 1; }

std::string PieceName(int pieceType) {
    switch (pieceType) {
        case Piece::King: return "king";
        case Piece::Pawn: return "pawn";
        case Piece::Knight: return "knight";
        case Piece::Bishop: return "bishop";
        case Piece::Rook: return "rook";
        default: return "queen";
    }
}

// Only a count of exactly one stays singular: 1 gives "1 pawn", while 0 and 9 give "0 pawns" and
// "9 pawns".
std::string Counted(int count, int pieceType) {
    return std::to_string(count) + " " + PieceName(pieceType) + (count == 1 ? "" : "s");
}

// The squares of the pieces of colour `attacker` that attack `square`.
std::vector<int> Attackers(const std::array<int, 64>& squares, int square, int attacker) {
    // The attacker comes in as an index (0 white, 1 black) and is turned into the colour bits that
    // the square array holds.
    const int colour = attacker == 0 ? Piece::White : Piece::Black;
    std::vector<int> found;
    // Compares the whole piece code, so a piece of the right type but the wrong colour is not
    // counted.
    const auto addIf = [&](int from, int pieceType) {
        if (squares[from] == (pieceType | colour)) found.push_back(from);
    };
    // A pawn attacks the squares from which a pawn of the other colour would attack it.
    for (const int from : attacker == 0 ? Tables::pawnAttacksBlack[square] : Tables::pawnAttacksWhite[square]) {
        addIf(from, Piece::Pawn);
    }
    for (const int from : Tables::knightMoves[square]) addIf(from, Piece::Knight);
    for (const int from : Tables::kingMoves[square]) addIf(from, Piece::King);
    // Walks outward from the attacked square, so each ray can add one piece at most. Directions 0
    // to 3 look for rooks and queens, 4 to 7 for bishops and queens.
    for (int direction = 0; direction < 8; direction++) {
        for (int n = 1; n <= Tables::numSquaresToEdge[square][direction]; n++) {
            const int from = square + Tables::directionOffsets[direction] * n;
            const int piece = squares[from];
            if (piece == Piece::None) continue;
            const bool slidesThisWay = direction < 4 ? Piece::IsRookOrQueen(piece) : Piece::IsBishopOrQueen(piece);
            if (Piece::IsColour(piece, colour) && slidesThisWay) found.push_back(from);
            // The first piece met ends the ray whether or not it was added, since it shields the
            // square from everything behind it.
            break;
        }
    }
    return found;
}

// Joins the pieces as a sentence would: one stands alone, two are joined by " and ", three read "a
// rook on ..., a knight on ... and a bishop on ...".
std::string Described(const std::array<int, 64>& squares, const std::vector<int>& pieces) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); i++) {
        text += i == 0 ? "" : i + 1 == pieces.size() ? " and " : ", ";
        text += "a " + PieceName(Piece::PieceType(squares[pieces[i]])) + " on " +
                BoardRepresentation::SquareNameFromIndex(pieces[i]);
    }
    return text;
}

}  // namespace

// Reports the first problem only, with white looked at before black, and tests kings and pawns
// before promotions.
std::string PositionValidity::MaterialProblem(const std::array<int, 64>& squares) {
    // Eight columns because the type code itself is the index and the highest code, the queen's,
    // is 7.
    int counts[2][8] = {};
    for (const int piece : squares) {
        if (piece != Piece::None) counts[ColourIndex(piece)][Piece::PieceType(piece)]++;
    }
    for (int colour = 0; colour < 2; colour++) {
        const int* count = counts[colour];
        const std::string side = colourNames[colour];
        if (count[Piece::King] > 1) return side + " has " + Counted(count[Piece::King], Piece::King);
        if (count[Piece::Pawn] > 8) return side + " has " + Counted(count[Piece::Pawn], Piece::Pawn) + ", at most 8";

        // A side starts with two knights, bishops and rooks and one queen; every piece beyond
        // those was a pawn once.
        std::string material = Counted(count[Piece::Pawn], Piece::Pawn);
        int promoted = 0;
        for (const auto& [type, first] : {std::pair{Piece::Knight, 2}, std::pair{Piece::Bishop, 2},
                                          std::pair{Piece::Rook, 2}, std::pair{Piece::Queen, 1}}) {
            // A type below its first set adds nothing and also takes nothing off: a side with
            // three knights and no queen still has one promoted piece.
            if (count[type] <= first) continue;
            promoted += count[type] - first;
            material += ", " + Counted(count[type], type);
        }
        // Ten knights and one pawn give 8 promoted pieces plus 1 pawn, which is 9 and is refused.
        // Keeping the sum at 8 or less also means that no type can ever pass 2 + 8 = 10 pieces,
        // the maxCapacity of a PieceList.
        if (count[Piece::Pawn] + promoted > 8) {
            return side + " has " + material + ": " + std::to_string(count[Piece::Pawn] + promoted) +
                   " pawns and promoted pieces, where a side has at most 8";
        }
    }
    return "";
}

// Both tests use Attackers from the king's square: first on the side that waits, where one
// attacker is already wrong, then on the side to move, where the number and kind of checkers
// decide.
std::string PositionValidity::CheckProblem(const std::array<int, 64>& squares, bool whiteToMove) {
    // Stays at -1 for a side without a king. If a side had several, the one on the highest square
    // would be tested, so the answer is complete only for placements that MaterialProblem accepts.
    int kingSquare[2] = {-1, -1};
    for (int square = 0; square < 64; square++) {
        if (Piece::PieceType(squares[square]) == Piece::King) kingSquare[ColourIndex(squares[square])] = square;
    }
    const int mover = whiteToMove ? 0 : 1;
    const int waiting = 1 - mover;

    if (kingSquare[waiting] >= 0 && !Attackers(squares, kingSquare[waiting], mover).empty()) {
        return std::string("the ") + colourNames[waiting] + " king is in check, but " + colourNames[mover] +
               " is to move";
    }
    // Comes after the test of the waiting king, which has to be made even when the side to move
    // has no king of its own.
    if (kingSquare[mover] < 0) return "";

    const std::vector<int> checkers = Attackers(squares, kingSquare[mover], waiting);
    const std::string king = std::string("the ") + colourNames[mover] + " king is in check from ";
    if (checkers.size() > 2) {
        return king + Described(squares, checkers) + ", more pieces than one move can uncover";
    }
    const bool anySlider = std::any_of(checkers.begin(), checkers.end(),
                                       [&](int square) { return Piece::IsSlidingPiece(squares[square]); });
    // The moved piece can give one check, and the second has to come along a line it opened, which
    // takes a slider. Two knights attacking the king together are therefore refused, while a
    // knight and a rook pass. With no checker or a single one, the kind of piece does not matter.
    if (checkers.size() == 2 && !anySlider) {
        return king + Described(squares, checkers) + ", which no move gives at once";
    }
    return "";
}

// Looks for the full codes of the two kings, so a king of one colour never stands in for the
// other.
std::string PositionValidity::KingProblem(const std::array<int, 64>& squares) {
    const bool white = std::find(squares.begin(), squares.end(), Piece::King | Piece::White) != squares.end();
    const bool black = std::find(squares.begin(), squares.end(), Piece::King | Piece::Black) != squares.end();
    if (!white && !black) return "neither side has its king";
    if (!white) return "white has no king";
    if (!black) return "black has no king";
    return "";
}
