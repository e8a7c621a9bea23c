// Tunes the tapered evaluation's weights on a tuning set by logistic regression ("Texel
// tuning"): a position's score e predicts White's result as 1 / (1 + 10^(-K e / 400)); K is
// fitted first with the starting weights, then every weight is moved by Adam, a gradient
// method with momentum, to lower the mean squared difference between prediction and result,
// plus a small penalty on how far each weight has moved from where it started (so that the
// weights of rare terms, which few positions show, stay near their starting values).
#pragma once

#include "engine/EvaluationTerms.h"
#include "tools/TuningSet.h"

#include <functional>
#include <string>
#include <vector>

namespace Chess::Testing {

class EvaluationTuner {
public:
    struct Options {
        int epochs = 1000;
        double learningRate = 1.0;  // centipawns per step, at most
        int threads = 4;
        int reportEvery = 100;      // epochs between progress reports
        double regularisation = 0;  // the penalty per squared centipawn of change
    };

    EvaluationTuner(const TuningSet& set, const EvaluationWeights& start);

    // The K that fits the starting weights best (kept for the tuning that follows).
    double FitScalingConstant();
    double ScalingConstant() const { return k; }
    double MeanError(int threads = 4) const;
    void Tune(const Options& options, const std::function<void(int epoch, double error)>& progress);
    EvaluationWeights Weights() const;

    // The weights as the C++ source of tunedEvaluationWeights, one group per block.
    static std::string WeightsSource(const EvaluationWeights& weights);

private:
    const TuningSet& set;
    std::vector<double> mg, eg;
    std::vector<double> startMg, startEg;
    double k = 1.0;

    // The error and its gradient over positions [first, last).
    double ErrorAndGradient(std::size_t first, std::size_t last, std::vector<double>* gradient) const;
    double ParallelError(int threads, std::vector<double>* gradient) const;
};

}  // namespace Chess::Testing
