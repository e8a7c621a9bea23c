// The error, its gradient over threads, the search for K, and Adam.
#include "tools/EvaluationTuner.h"

#include "engine/TaperedEvaluation.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <thread>

namespace Chess::Testing {

namespace {

// Fits a middle-game and an endgame weight per evaluation term to game results by gradient
// descent. ParallelError splits the positions over threads, where ErrorAndGradient sums squared
// errors and slopes, then joins the sums into means. FitScalingConstant leaves its result in k,
// which later predictions read, so it belongs before Tune. Tune moves mg and eg in place, and
// Weights rounds them to whole numbers. Gradient vectors hold the middle-game half first and the
// endgame half from index count on.
constexpr int count = EvaluationTerms::Count();

// With k = 1 a score of 0 predicts 0.5 and a score of 400 predicts 1 / (1 + 0.1), about 0.91.
double Sigmoid(double k, double score) { return 1.0 / (1.0 + std::pow(10.0, -k * score / 400.0)); }

}  // namespace

EvaluationTuner::EvaluationTuner(const TuningSet& set, const EvaluationWeights& start)
    : set(set), mg(count), eg(count) {
    for (int i = 0; i < count; i++) {
        mg[i] = start[i].mg;
        eg[i] = start[i].eg;
    }
    // The penalty in Tune measures from these copies, so they must stay put while mg and eg move.
    startMg = mg;
    startEg = eg;
}

// Returns a sum, not a mean, and adds to `gradient` without clearing it, so the caller passes
// zeros; null skips the gradient work. It only reads the members, which lets several threads run
// it at once.
double EvaluationTuner::ErrorAndGradient(std::size_t first, std::size_t last, std::vector<double>* gradient) const {
    double error = 0;
    const double maxPhase = TaperedEvaluation::maxPhase;
    for (std::size_t n = first; n < last; n++) {
        const TuningSet::Position& p = set.positions[n];
        const double predicted = Sigmoid(k, set.Evaluate(p, mg, eg));
        const double difference = p.result - predicted;
        error += difference * difference;
        if (!gradient) continue;
        // d error / d score, then through the blend to each term's two weights.
        const double slope = -2.0 * difference * predicted * (1 - predicted) * k * std::log(10.0) / 400.0;
        // At full phase the slope goes wholly to the middle-game weights, at phase 0 wholly to the
        // endgame ones; the endgame share is also reduced by p.scale out of fullScale.
        const double mgShare = slope * p.phase / maxPhase;
        const double egShare = slope * (maxPhase - p.phase) * p.scale / (TaperedEvaluation::fullScale * maxPhase);
        for (std::uint32_t i = p.firstTerm; i < p.firstTerm + p.numTerms; i++) {
            (*gradient)[set.terms[i]] += mgShare * set.counts[i];
            (*gradient)[count + set.terms[i]] += egShare * set.counts[i];
        }
    }
    return error;
}

double EvaluationTuner::ParallelError(int threads, std::vector<double>* gradient) const {
    const std::size_t total = set.positions.size();
    // Without positions the mean would be 0 / 0.
    if (total == 0) return 0;
    threads = std::max(1, threads);
    std::vector<double> errors(threads, 0.0);
    // Each worker writes to its own vector and its own error slot, so no lock is needed.
    std::vector<std::vector<double>> gradients(threads, std::vector<double>(gradient ? 2 * count : 0, 0.0));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; t++) {
        workers.emplace_back([&, t] {
            // Neighbouring ranges share their boundary, so no position is lost or counted twice:
            // 10 positions on 4 threads give [0, 2), [2, 5), [5, 7) and [7, 10).
            const std::size_t first = total * t / threads, last = total * (t + 1) / threads;
            errors[t] = ErrorAndGradient(first, last, gradient ? &gradients[t] : nullptr);
        });
    }
    // The sums below may be read only after every worker has finished.
    for (std::thread& worker : workers) worker.join();
    double error = 0;
    for (int t = 0; t < threads; t++) {
        error += errors[t];
        if (gradient) {
            for (int i = 0; i < 2 * count; i++) (*gradient)[i] += gradients[t][i] / total;
        }
    }
    return error / total;
}

double EvaluationTuner::MeanError(int threads) const { return ParallelError(threads, nullptr); }

// Each step keeps about 0.618 of the interval: the first compares K near 1.59 and 2.51, and after
// 40 steps the width of 3.9 is down to about 2e-8. A best K outside 0.1 to 4.0 would end at the
// nearer edge.
double EvaluationTuner::FitScalingConstant() {
    // The error is smooth and has one minimum in K: a golden-section search finds it.
    double low = 0.1, high = 4.0;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int step = 0; step < 40; step++) {
        const double a = high - ratio * (high - low), b = low + ratio * (high - low);
        // MeanError reads the member k, so each candidate is stored there before its error is
        // taken.
        k = a;
        const double errorA = MeanError();
        k = b;
        const double errorB = MeanError();
        if (errorA < errorB) high = b;
        else low = a;
    }
    k = (low + high) / 2;
    return k;
}

void EvaluationTuner::Tune(const Options& options, const std::function<void(int epoch, double error)>& progress) {
    constexpr double beta1 = 0.9, beta2 = 0.999, epsilon = 1e-8;
    std::vector<double> momentum(2 * count, 0.0), velocity(2 * count, 0.0);
    // Epochs count from 1 because the corrections below divide by 1 - beta^epoch, which is 0 at
    // epoch 0.
    for (int epoch = 1; epoch <= options.epochs; epoch++) {
        std::vector<double> gradient(2 * count, 0.0);
        const double error = ParallelError(options.threads, &gradient);
        // The derivative of regularisation * change^2. It is added after the mean over positions
        // is taken, so its strength does not depend on the size of the set.
        for (int i = 0; i < count; i++) {
            gradient[i] += 2 * options.regularisation * (mg[i] - startMg[i]);
            gradient[count + i] += 2 * options.regularisation * (eg[i] - startEg[i]);
        }
        for (int i = 0; i < 2 * count; i++) {
            momentum[i] = beta1 * momentum[i] + (1 - beta1) * gradient[i];
            velocity[i] = beta2 * velocity[i] + (1 - beta2) * gradient[i] * gradient[i];
            // The running averages start at 0 and are too small at first; this scales them up. In
            // epoch 1 a gradient g gives 0.1 g / 0.1 = g over sqrt(g^2), a step of nearly the full
            // learning rate whatever the size of g.
            const double corrected = momentum[i] / (1 - std::pow(beta1, epoch));
            // The epsilon keeps a weight with no gradient so far at a step of 0 instead of 0 / 0.
            const double scale = std::sqrt(velocity[i] / (1 - std::pow(beta2, epoch))) + epsilon;
            double& weight = i < count ? mg[i] : eg[i - count];
            weight -= options.learningRate * corrected / scale;
        }
        // The reported error was measured before this epoch's step and leaves out the penalty.
        // reportEvery must not be 0.
        if (epoch % options.reportEvery == 0 || epoch == options.epochs) progress(epoch, error);
    }
}

EvaluationWeights EvaluationTuner::Weights() const {
    EvaluationWeights weights{};
    // Halves round away from zero: 12.5 becomes 13 and -12.5 becomes -13.
    for (int i = 0; i < count; i++)
        weights[i] = {static_cast<int>(std::lround(mg[i])), static_cast<int>(std::lround(eg[i]))};
    return weights;
}

std::string EvaluationTuner::WeightsSource(const EvaluationWeights& weights) {
    std::ostringstream source;
    source << "// The tapered evaluation's weights, {middle game, endgame} per term in the order of\n"
              "// EvaluationTerms, as scripts/tune-evaluation last wrote them.\n"
              "#include \"engine/EvaluationTerms.h\"\n\n"
              "const EvaluationWeights tunedEvaluationWeights = {{\n";
    for (int group = 0; group < EvaluationTerms::NumGroups; group++) {
        const auto& info = EvaluationTerms::groups[group];
        const int offset = EvaluationTerms::Offset(static_cast<EvaluationTerms::Group>(group));
        source << "    // " << info.name << "\n";
        // Eight pairs to a line, the last line taking the rest: a group of 10 prints 8 and then 2.
        for (int i = 0; i < info.size; i += 8) {
            source << "    ";
            for (int j = i; j < std::min(i + 8, info.size); j++) {
                source << (j > i ? " " : "") << "{" << weights[offset + j].mg << ", " << weights[offset + j].eg << "},";
            }
            source << "\n";
        }
    }
    source << "}};\n";
    return source.str();
}

}  // namespace Chess::Testing
