// The tile board's engine: Black (the maximising side) searches its moves and White's replies
// to `maxDepth` plies by minimax with alpha-beta cut-offs, scoring the leaves by material and
// square weights (TrialBoard::Evaluate). Of moves that score the same, the first listed stays.
// It runs on the main thread, so a search is a frame the player waits for.
#pragma once

#include "tileboard/MoveData.h"
#include "tileboard/TrialBoard.h"

#include <cstdint>
#include <vector>

namespace tileboard {

class MiniMax {
public:
    static constexpr int kDefaultDepth = 3;

    // The move Black plays on BoardManager::Instance(). When no move scores above kNoScore
    // (Black has no piece that can move, or the depth is 0) it is the placeholder from tile
    // (0, 0) to itself with score kNoScore, which must not be played.
    MoveData GetMove();

    int MaxDepth() const { return maxDepth_; }
    // Depths below 0 search as 0.
    void SetMaxDepth(int depth) { maxDepth_ = depth < 0 ? 0 : depth; }

    // Positions the last GetMove visited (every call of the search, leaves included).
    std::uint64_t lastNodeCount() const { return nodes_; }

private:
    int CalculateMinMax(int depth, int alpha, int beta, bool max);

    int maxDepth_ = kDefaultDepth;
    TrialBoard board_;
    std::vector<std::vector<TrialBoard::Move>> movesByDepth_;
    TrialBoard::Move bestMove_;
    bool found_ = false;
    int bestScore_ = MoveData::kNoScore;
    std::uint64_t nodes_ = 0;
};

}  // namespace tileboard
