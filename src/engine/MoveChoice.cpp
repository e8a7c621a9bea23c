// Weighted choice among the near-best moves.
#include "engine/MoveChoice.h"

#include "engine/Score.h"

#include <algorithm>
#include <cmath>

// The best score is found first, then a weighted draw is made among the moves close behind it.
Move MoveChoice::Pick(const std::vector<ScoredMove>& moves, int margin, int spread, std::mt19937& random) {
    if (moves.empty()) return Move::InvalidMove();
    const auto best = std::max_element(moves.begin(), moves.end(),
                                       [](const ScoredMove& a, const ScoredMove& b) { return a.score < b.score; });
    // Leaving here also keeps a zero spread out of the division below.
    if (Score::IsMateScore(best->score) || spread <= 0) return best->move;

    std::vector<Move> candidates;
    std::vector<double> weights;
    for (const ScoredMove& scored : moves) {
        const int behind = best->score - scored.score;
        if (behind >= margin || Score::IsMateScore(scored.score)) continue;
        candidates.push_back(scored.move);
        // With a spread of 50, a move 50 behind weighs about 0.37 against the best move's 1.
        weights.push_back(std::exp(-static_cast<double>(behind) / spread));
    }
    // A margin of zero or less excludes even the best move.
    if (candidates.empty()) return best->move;
    std::discrete_distribution<int> choose(weights.begin(), weights.end());
    return candidates[choose(random)];
}
