// The bishop, rook and king tables are the rows of the main engine's piece-square tables taken
// as x; Black's tables mirror White's in x. The pawn, knight and queen tables are the tile
// board's own.
#include "tileboard/MoveHeuristic.h"

#include "engine/PieceSquareTable.h"

namespace tileboard {

namespace {
using Table = MoveHeuristic::Table;

// Row r of a 64-entry table becomes x = r.
constexpr Table RowsAsX(const PieceSquareTable::Table& rows) {
    // Entry x * 8 + y of the flat table lands at t[x][y], so entry 10 goes to t[1][2] and entry 63
    // to t[7][7].
    Table t{};
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) t[x][y] = rows[static_cast<std::size_t>(x * 8 + y)];
    return t;
}

constexpr Table MirrorX(const Table& white) {
    Table t{};
    // Whole rows trade places while y stays as it is: t[0] takes white[7] and t[6] takes white[1].
    // Mirroring twice would give the first table back.
    for (int x = 0; x < 8; ++x) t[x] = white[7 - x];
    return t;
}

// Black's pawns earn nothing on x = 0, where the mirror would give them White's x = 7 values.
constexpr Table PawnMirror(const Table& white) {
    Table t = MirrorX(white);
    // Has to come after the mirroring, which fills every row. Row 7 keeps the fives it took from
    // White's row 0.
    t[0] = {};
    return t;
}

// The outer index is x, so a White pawn on (1, 3) earns 30, and a Black one earns the same on (6,
// 3) through the mirror.
constexpr Table kPawnWhite = {{
    {5, 5, 5, 5, 5, 5, 5, 5},
    {30, 30, 30, 30, 30, 30, 30, 30},
    {10, 10, 20, 30, 30, 20, 10, 10},
    {5, 5, 10, 25, 25, 10, 5, 5},
    {0, 0, 0, 20, 20, 0, 0, 0},
    {5, -5, -10, 0, 0, -10, -5, 5},
    {5, 10, 10, -20, -20, 10, 10, 5},
    {5, 5, 5, 5, 5, 5, 5, 5},
}};

// Each row reads the same from both ends, so y and 7 - y score alike. The rows differ along x,
// though: (3, 1) gives 5 and (4, 1) gives 0, which is why Black needs a mirrored copy.
constexpr Table kKnightWhite = {{
    {-50, -40, -30, -30, -30, -30, -40, -50},
    {-40, -20, 0, 0, 0, 0, -20, -40},
    {-30, 0, 10, 15, 15, 10, 0, -30},
    {-30, 5, 15, 25, 25, 15, 5, -30},
    {-30, 0, 15, 25, 25, 15, 0, -30},
    {-30, 5, 10, 15, 15, 10, 5, -30},
    {-40, -20, 0, 5, 5, 0, -20, -40},
    {-50, -40, -30, -30, -30, -30, -40, -50},
}};

// Unlike the knight's, these rows are not all symmetric in y: (4, 0) gives 0 but (4, 7) gives -5,
// and (5, 1) gives 5 but (5, 6) gives 0. Reversing y would therefore change scores.
constexpr Table kQueenWhite = {{
    {-20, -10, -10, -5, -5, -10, -10, -20},
    {-10, 0, 0, 0, 0, 0, 0, -10},
    {-10, 0, 5, 10, 10, 5, 0, -10},
    {-5, 0, 10, 15, 15, 10, 0, -5},
    {0, 0, 10, 15, 15, 10, 0, -5},
    {-10, 5, 5, 10, 10, 5, 0, -10},
    {-10, 0, 5, 0, 0, 0, 0, -10},
    {-20, -10, -10, -5, -5, -10, -10, -20},
}};
}  // namespace

const Table MoveHeuristic::PawnWhiteBoardWeight = kPawnWhite;
const Table MoveHeuristic::PawnBlackBoardWeight = PawnMirror(kPawnWhite);
const Table MoveHeuristic::BishopWhiteBoardWeight = RowsAsX(PieceSquareTable::bishops);
const Table MoveHeuristic::BishopBlackBoardWeight = MirrorX(RowsAsX(PieceSquareTable::bishops));
const Table MoveHeuristic::KnightWhiteBoardWeight = kKnightWhite;
const Table MoveHeuristic::KnightBlackBoardWeight = MirrorX(kKnightWhite);
const Table MoveHeuristic::RookWhiteBoardWeight = RowsAsX(PieceSquareTable::rooks);
const Table MoveHeuristic::RookBlackBoardWeight = MirrorX(RowsAsX(PieceSquareTable::rooks));
const Table MoveHeuristic::QueenWhiteBoardWeight = kQueenWhite;
// Black's queen mirrors the main engine's queen table, not White's queen table above.
const Table MoveHeuristic::QueenBlackBoardWeight = MirrorX(RowsAsX(PieceSquareTable::queens));
const Table MoveHeuristic::KingWhiteBoardWeight = RowsAsX(PieceSquareTable::kingMiddle);
const Table MoveHeuristic::KingBlackBoardWeight = MirrorX(RowsAsX(PieceSquareTable::kingMiddle));

int MoveHeuristic::GetBoardWeight(PieceType kind, int x, int y, PlayerTeam team) {
    const bool black = team == PlayerTeam::BLACK;
    const Table* table = nullptr;
    switch (kind) {
        case PieceType::PAWN: table = black ? &PawnBlackBoardWeight : &PawnWhiteBoardWeight; break;
        case PieceType::BISHOP: table = black ? &BishopBlackBoardWeight : &BishopWhiteBoardWeight; break;
        case PieceType::KNIGHT: table = black ? &KnightBlackBoardWeight : &KnightWhiteBoardWeight; break;
        case PieceType::ROOK: table = black ? &RookBlackBoardWeight : &RookWhiteBoardWeight; break;
        case PieceType::QUEEN: table = black ? &QueenBlackBoardWeight : &QueenWhiteBoardWeight; break;
        case PieceType::KING: table = black ? &KingBlackBoardWeight : &KingWhiteBoardWeight; break;
        case PieceType::NONE: return -1;
    }
    // Both lookups are range-checked: a coordinate of -1 becomes a huge index and at() throws
    // std::out_of_range, as it does for 8. NONE has already returned, so its coordinates are not
    // looked at.
    return (*table).at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
}

// These values are on another scale than the square bonuses: a pawn counts 1 here, while its tile
// alone can give 30. The king's value dwarfs a full set of the other pieces, which comes to 39.
int MoveHeuristic::GetPieceWeight(PieceType kind) {
    switch (kind) {
        case PieceType::PAWN: return 1;
        case PieceType::BISHOP:
        case PieceType::KNIGHT: return 3;
        case PieceType::ROOK: return 5;
        case PieceType::QUEEN: return 9;
        case PieceType::KING: return 1000000;
        case PieceType::NONE: break;
    }
    return -1;
}

}  // namespace tileboard
