// The positions on the line the search is looking at, by ply: a position that repeats one
// earlier on the same line, with no capture, pawn move or null move in between, is scored as
// a draw, as the side that could repeat it can force.
#pragma once

#include "engine/KillerMoves.h"

#include <array>
#include <cstdint>

class SearchPath {
public:
    static constexpr int maxPly = KillerMoves::maxPly;

    // The position reached at `ply` and whether the move to it can never be undone by
    // repeating (a capture, a pawn move or a null move).
    void Enter(int ply, std::uint64_t key, bool irreversible) {
        keys[ply] = key;
        irreversibleAt[ply] = irreversible;
    }
    // Whether the position at `ply` already stood on the line, the same side to move.
    bool Repeats(int ply) const {
        for (int earlier = ply; earlier >= 2; earlier -= 2) {
            if (irreversibleAt[earlier] || irreversibleAt[earlier - 1]) return false;
            if (keys[earlier - 2] == keys[ply]) return true;
        }
        return false;
    }

private:
    std::array<std::uint64_t, maxPly + 1> keys{};
    std::array<bool, maxPly + 1> irreversibleAt{};
};
