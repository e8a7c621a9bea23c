// How well quiet moves have done as replies to the move one ply and two plies before them,
// by the piece and target square of both: a reply's worth depends on what was just played far
// more than the plain history can tell. Rewarded and penalised as the history is, towards
// the same bounds; a row holds every piece-and-square reply to one earlier move.
#pragma once

#include "core/Piece.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

class ContinuationHistory {
public:
    static constexpr int maximum = 16384;
    static constexpr int rowSize = 16 * 64;
    using Row = std::int16_t;

    ContinuationHistory() : values(rowSize * rowSize) {}

    // The index of a piece (with its colour) arriving on a square, for a row or within one.
    static int PieceTo(int piece, int square) {
        return ((Piece::Colour(piece) == Piece::Black ? 8 : 0) + Piece::PieceType(piece)) * 64 + square;
    }

    void Clear() { std::fill(values.begin(), values.end(), Row{0}); }
    // The replies to an earlier move given by its PieceTo.
    const Row* RowOf(int earlier) const { return values.data() + earlier * rowSize; }
    void Reward(int earlier, int reply, int depth) { Update(earlier, reply, Bonus(depth)); }
    void Penalise(int earlier, int reply, int depth) { Update(earlier, reply, -Bonus(depth)); }

private:
    std::vector<Row> values;

    static int Bonus(int depth) { return depth >= 20 ? maximum / 2 : depth * depth * 16; }
    void Update(int earlier, int reply, int bonus) {
        Row& value = values[earlier * rowSize + reply];
        value = static_cast<Row>(value + bonus - value * std::abs(bonus) / maximum);
    }
};
