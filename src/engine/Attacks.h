// The squares pieces attack: sliding attacks through a given occupancy (a ray stops at its
// first piece), the attackers of a square, and whether a side's king is in check. The
// search's extras (check extensions, null moves, static exchange) and the tapered
// evaluation use them; the move generator keeps its own attack maps.
#pragma once

#include "core/Move.h"
#include "core/PrecomputedMoveData.h"

#include <array>
#include <cstdint>

class Board;
struct PieceSets;

struct Attacks {
    static std::uint64_t Rook(int square, std::uint64_t occupied);
    static std::uint64_t Bishop(int square, std::uint64_t occupied);
    static std::uint64_t Queen(int square, std::uint64_t occupied) {
        return Rook(square, occupied) | Bishop(square, occupied);
    }
    static std::uint64_t Knight(int square) { return PrecomputedMoveData::knightAttackBitboards[square]; }
    static std::uint64_t King(int square) { return PrecomputedMoveData::kingAttackBitboards[square]; }
    // The squares a pawn of the colour attacks from the square.
    static std::uint64_t Pawn(int square, int colourIndex) {
        return PrecomputedMoveData::pawnAttackBitboards[square][colourIndex];
    }
    // The squares a set of pawns of the colour attacks.
    static std::uint64_t PawnSet(std::uint64_t pawns, int colourIndex);

    // The pieces of both colours, among `occupied`, that attack the square through `occupied`.
    static std::uint64_t AttackersOf(int square, std::uint64_t occupied, const PieceSets& sets);
    // Whether a piece of the colour attacks the square.
    static bool IsSquareAttacked(const Board& board, int square, int byColourIndex);
    // Whether the side to move is in check (a side without its king never is).
    static bool SideToMoveInCheck(const Board& board);
    // Whether a legal move of the side to move would give check, directly or by uncovering a
    // slider; castling and en passant count as checks (they are rare, and may be).
    static bool GivesCheck(const Board& board, Move move);
};
