// Newton's method on the log-likelihood (concave in P), from the prior's centre.
#include "tools/PuzzleRatingFit.h"

#include <cmath>

namespace Chess::Testing {

FittedRating PuzzleRatingFit::Fit(const std::vector<LevelTries>& tries) {
    const double scale = std::log(10.0) / 400;
    double rating = priorRating;
    double information = 0;
    for (int step = 0; step < 50; step++) {
        double slope = -(rating - priorRating) / (priorDeviation * priorDeviation);
        information = 1 / (priorDeviation * priorDeviation);
        for (const LevelTries& level : tries) {
            const double solves = 1 / (1 + std::pow(10.0, (rating - level.rating) / 400));
            // A level's solve is the puzzle's loss: the likelihood falls as P rises.
            slope += scale * (level.tries - level.solved - level.tries * (1 - solves));
            information += level.tries * scale * scale * solves * (1 - solves);
        }
        const double change = slope / information;
        rating += change;
        if (std::abs(change) < 0.01) break;
    }
    return {static_cast<int>(std::lround(rating)), static_cast<int>(std::lround(1 / std::sqrt(information)))};
}

}  // namespace Chess::Testing
