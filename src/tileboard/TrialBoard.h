// The engine's working copy of the tile board: which piece stands on which tile, with the
// material and square-weight sums of each side kept as trial moves are made and taken back.
// The scene's tiles and pieces are never touched while the engine searches.
//
// Pieces are listed by side as the engine takes them: Black's, and everybody else's as
// White's, each in tile order (y outer, x inner). A piece's square weight is read at the tile it
// stands on in the game, not where a trial move puts it, so only captures change the score.
#pragma once

#include "tileboard/PieceKinds.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace tileboard {

class BoardManager;

class TrialBoard {
public:
    struct Move {
        std::uint8_t from = 0;  // tile index y * 8 + x
        std::uint8_t to = 0;
        std::int8_t captured = -1;  // the piece taken, or -1
    };

    // Copies the board's pieces with their kinds, sides, hasMoved and weights.
    void Load(const BoardManager& board);

    // Appends the moves of the side (Black, or White with any other side) to `moves`.
    void AddMoves(bool black, std::vector<Move>& moves) const;
    void Make(const Move& move);
    void Unmake(const Move& move);

    // Black's material and square weights less White's, in the engine's units (a pawn is 100),
    // worked out in single precision and rounded half to even as the engine always has.
    int Evaluate() const;

    bool TakesBlackKing(const Move& move) const;

    // For the move rules.
    bool Occupied(int x, int y) const { return square_[static_cast<std::size_t>(y * 8 + x)] >= 0; }
    PlayerTeam TeamAt(int x, int y) const { return PieceAt(y * 8 + x).team; }

private:
    struct Piece {
        PieceType kind = PieceType::NONE;
        PlayerTeam team = PlayerTeam::NONE;
        bool hasMoved = false;
        bool black = false;    // listed with Black's pieces
        bool counted = false;  // a real kind: it moves and counts in the score
        int material = 0;
        int weight = 0;
    };

    const Piece& PieceAt(int tile) const {
        return pieces_[static_cast<std::size_t>(square_[static_cast<std::size_t>(tile)])];
    }
    void Remove(const Piece& piece, int tile);
    void Restore(const Piece& piece, int tile);

    std::vector<Piece> pieces_;
    std::array<std::int8_t, 64> square_{};   // piece index, or -1
    std::array<std::uint64_t, 2> movers_{};  // tiles of counted pieces, [1] Black's
    std::array<int, 2> material_{};
    std::array<int, 2> weights_{};
};

}  // namespace tileboard
