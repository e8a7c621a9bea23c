// The two curves: the logistic curve of the score, and the accuracy's exponential fall.
#include "review/WinningChance.h"

#include "engine/Score.h"

#include <algorithm>
#include <cmath>

double WinningChance::FromScore(int score) {
    if (Score::IsMateScore(score)) return score > 0 ? 100.0 : 0.0;
    return 50.0 + 50.0 * (2.0 / (1.0 + std::exp(-0.00368208 * score)) - 1.0);
}

double WinningChance::Accuracy(double drop) {
    return std::clamp(103.1668 * std::exp(-0.04354 * drop) - 3.1669, 0.0, 100.0);
}
