// Sliding attacks from rays: the nearest piece on a ray is its lowest set bit for rays that
// run towards higher squares and its highest for the others; the ray beyond it is cut off.
#include "engine/Attacks.h"

#include "core/Board.h"
#include "core/Piece.h"
#include "engine/PieceSets.h"

#include <bit>

namespace {

// The squares beyond a square in each of the eight directions (N, S, W, E, NW, SE, NE, SW).
constexpr std::array<std::array<std::uint64_t, 64>, 8> BuildRays() {
    std::array<std::array<std::uint64_t, 64>, 8> rays{};
    for (int direction = 0; direction < 8; direction++) {
        for (int square = 0; square < 64; square++) {
            // The step count stops each ray at the edge of the board. The offset alone would carry
            // on: east from h1 (7) comes 8, which is a2.
            const int steps = PrecomputedMoveData::numSquaresToEdge[square][direction];
            for (int n = 1; n <= steps; n++) {
                rays[direction][square] |= std::uint64_t{1}
                                           << (square + PrecomputedMoveData::directionOffsets[direction] * n);
            }
        }
    }
    return rays;
}

// Built at compile time, so the table is ready before any code runs and a look-up costs one
// indexed read.
constexpr auto rays = BuildRays();

// The squares one slider reaches in one direction, up to and including the first piece it meets.
// That piece may be of either colour, so callers mask out their own men where that matters.
std::uint64_t Ray(int direction, int square, std::uint64_t occupied) {
    const std::uint64_t ray = rays[direction][square];
    const std::uint64_t blockers = ray & occupied;
    // Must come before the bit scan: with no blockers the scan would give 64 or -1, both outside
    // the table.
    if (blockers == 0) return ray;
    const bool towardsHigherSquares = PrecomputedMoveData::directionOffsets[direction] > 0;
    // From a1 (0) going north with pieces on a4 (24) and a7 (48), the lowest set bit gives 24.
    // From a8 (56) going south past the same pieces, the highest gives 48.
    const int nearest = towardsHigherSquares ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
    // The blocker's own ray in the same direction lies wholly inside this one, so the exclusive or
    // removes just the squares behind it. With the blocker on 24, the ray from a1 keeps 8, 16 and
    // 24.
    return ray ^ rays[direction][nearest];
}

}  // namespace

std::uint64_t Attacks::Rook(int square, std::uint64_t occupied) {
    // Directions 0 to 3 are the straight ones and 4 to 7 the diagonals; this split relies on the
    // order of the direction tables.
    return Ray(0, square, occupied) | Ray(1, square, occupied) | Ray(2, square, occupied) | Ray(3, square, occupied);
}

std::uint64_t Attacks::Bishop(int square, std::uint64_t occupied) {
    return Ray(4, square, occupied) | Ray(5, square, occupied) | Ray(6, square, occupied) | Ray(7, square, occupied);
}

std::uint64_t Attacks::PawnSet(std::uint64_t pawns, int colourIndex) {
    constexpr std::uint64_t notFileA = 0xfefefefefefefefeULL;
    constexpr std::uint64_t notFileH = 0x7f7f7f7f7f7f7f7fULL;
    // Each mask drops the pawns whose shift would wrap round the board: a2 (8) shifted by 7 would
    // land on h2 (15). A white pawn on e4 (28) gives d5 (35) and f5 (37).
    if (colourIndex == Board::WhiteIndex) return (pawns & notFileA) << 7 | (pawns & notFileH) << 9;
    return (pawns & notFileA) >> 9 | (pawns & notFileH) >> 7;
}

std::uint64_t Attacks::AttackersOf(int square, std::uint64_t occupied, const PieceSets& sets) {
    const auto& white = sets.pieces[Board::WhiteIndex];
    const auto& black = sets.pieces[Board::BlackIndex];
    // A white pawn attacks the square from where a black pawn on it would attack, and so on.
    std::uint64_t attackers =
        (Pawn(square, Board::BlackIndex) & white[Piece::Pawn]) | (Pawn(square, Board::WhiteIndex) & black[Piece::Pawn]);
    attackers |= Knight(square) & (white[Piece::Knight] | black[Piece::Knight]);
    attackers |= King(square) & (white[Piece::King] | black[Piece::King]);
    // Queens count in both slider lines below, since they attack along diagonals and straight
    // lines alike.
    const std::uint64_t queens = white[Piece::Queen] | black[Piece::Queen];
    attackers |= Bishop(square, occupied) & (white[Piece::Bishop] | black[Piece::Bishop] | queens);
    attackers |= Rook(square, occupied) & (white[Piece::Rook] | black[Piece::Rook] | queens);
    // The piece sets may still hold pieces the caller has taken out of the occupancy. Masking
    // drops those, while the rays above already see through their squares, so clearing a front
    // piece's bit reveals the slider behind it.
    return attackers & occupied;
}

// Looks outwards from the square: a piece of some type attacks it if the same type standing on the
// square would reach that piece. The cheap look-ups come first and the ray scans last.
bool Attacks::IsSquareAttacked(const Board& board, int square, int byColourIndex) {
    const int colour = byColourIndex == Board::WhiteIndex ? Piece::White : Piece::Black;
    const std::uint64_t theirs = board.colourBitboards[byColourIndex];
    const auto is = [&board, colour](int at, int type) { return board.Square[at] == (type | colour); };
    // The pawn pattern is taken for the other colour because pawn attacks are not symmetric: a
    // white pawn attacking e5 stands on d4 or f4, where a black pawn on e5 would attack. The step
    // from &= from - 1 clears the lowest set bit.
    for (std::uint64_t from = Pawn(square, 1 - byColourIndex) & theirs; from != 0; from &= from - 1) {
        if (is(std::countr_zero(from), Piece::Pawn)) return true;
    }
    for (std::uint64_t from = Knight(square) & theirs; from != 0; from &= from - 1) {
        if (is(std::countr_zero(from), Piece::Knight)) return true;
    }
    // The king's square is read only once the side is known to have a king. The shift binds
    // tighter than the &, so this tests the single bit of that square.
    if (board.HasKing(byColourIndex) && (King(square) >> board.KingSquare[byColourIndex] & 1) != 0) return true;
    const std::uint64_t occupied = board.colourBitboards[0] | board.colourBitboards[1];
    for (std::uint64_t from = Bishop(square, occupied) & theirs; from != 0; from &= from - 1) {
        // Only the type needs testing, as the candidates were already narrowed to the attacking
        // colour.
        if (Piece::IsBishopOrQueen(board.Square[std::countr_zero(from)])) return true;
    }
    for (std::uint64_t from = Rook(square, occupied) & theirs; from != 0; from &= from - 1) {
        if (Piece::IsRookOrQueen(board.Square[std::countr_zero(from)])) return true;
    }
    return false;
}

bool Attacks::SideToMoveInCheck(const Board& board) {
    const int us = board.ColourToMoveIndex;
    return board.HasKing(us) && IsSquareAttacked(board, board.KingSquare[us], 1 - us);
}

// Answers before the move is made: the board still shows the old position, so the occupancy and
// the moving piece are adjusted by hand.
bool Attacks::GivesCheck(const Board& board, Move move) {
    const int them = 1 - board.ColourToMoveIndex;
    if (!board.HasKing(them)) return false;
    const int flag = move.MoveFlag();
    // These two moves change more squares than the start and the target, which the occupancy below
    // does not model.
    if (flag == Move::Flag::Castling || flag == Move::Flag::EnPassantCapture) return true;
    const int king = board.KingSquare[them];
    const int from = move.StartSquare();
    const int to = move.TargetSquare();
    // The start square is emptied and the target filled. On a capture the target bit is set
    // already, and setting it again changes nothing.
    const std::uint64_t occupied =
        ((board.colourBitboards[0] | board.colourBitboards[1]) & ~(std::uint64_t{1} << from)) | std::uint64_t{1} << to;
    // A promoting pawn attacks as its new piece, though the board still has a pawn on the start
    // square. A king matches no case below and leaves the reach empty, so it can only give check
    // by uncovering a slider.
    const int type = move.IsPromotion() ? move.PromotionPieceType() : Piece::PieceType(board.Square[from]);
    std::uint64_t reach = 0;
    switch (type) {
        case Piece::Pawn: reach = Pawn(to, board.ColourToMoveIndex); break;
        case Piece::Knight: reach = Knight(to); break;
        case Piece::Bishop: reach = Bishop(to, occupied); break;
        case Piece::Rook: reach = Rook(to, occupied); break;
        case Piece::Queen: reach = Queen(to, occupied); break;
        default: break;
    }
    if ((reach >> king) & 1) return true;
    // A slider of ours that the moved piece stood in front of.
    const std::uint64_t ours = board.colourBitboards[board.ColourToMoveIndex] & ~(std::uint64_t{1} << from);
    // Seen from the enemy king through the new occupancy. With a white rook on e1, a knight on e4
    // and the king on e8, Nc3 empties e4 and the ray down the file reaches e1.
    for (std::uint64_t line = Bishop(king, occupied) & ours; line != 0; line &= line - 1) {
        if (Piece::IsBishopOrQueen(board.Square[std::countr_zero(line)])) return true;
    }
    for (std::uint64_t line = Rook(king, occupied) & ours; line != 0; line &= line - 1) {
        if (Piece::IsRookOrQueen(board.Square[std::countr_zero(line)])) return true;
    }
    return false;
}
