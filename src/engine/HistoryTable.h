// How well quiet moves have done, by side, start square and target square: a move that cut
// off the search gains, the quiet moves tried before it lose, both by the square of the
// depth. Each update pulls the value towards its bound, so scores stay within +-maximum and
// old results fade as new ones come in. The ordering sorts the remaining quiet moves by it.
#pragma once

#include "core/Move.h"

#include <array>
#include <cstdlib>

class HistoryTable {
public:
    static constexpr int maximum = 16384;

    void Clear() { values.fill(0); }
    // Between searches: what was learnt counts for half.
    void Age() {
        for (int& value : values) value /= 2;
    }
    void Reward(int colourIndex, Move move, int depth) { Update(colourIndex, move, Bonus(depth)); }
    void Penalise(int colourIndex, Move move, int depth) { Update(colourIndex, move, -Bonus(depth)); }
    int Score(int colourIndex, Move move) const { return values[Index(colourIndex, move)]; }

private:
    std::array<int, 2 * 64 * 64> values{};

    static int Index(int colourIndex, Move move) {
        return (colourIndex * 64 + move.StartSquare()) * 64 + move.TargetSquare();
    }
    static int Bonus(int depth) { return depth >= 20 ? maximum / 2 : depth * depth * 16; }
    void Update(int colourIndex, Move move, int bonus) {
        int& value = values[Index(colourIndex, move)];
        value += bonus - value * std::abs(bonus) / maximum;
    }
};
