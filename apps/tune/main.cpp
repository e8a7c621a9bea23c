// tune: fits the tapered evaluation's weights to the results of engine games and writes them
// as the C++ source the engine is built with (scripts/tune-evaluation runs it).
#include "core/DevLog.h"
#include "notation/FileWriter.h"
#include "tools/CommandLine.h"
#include "tools/EvaluationTuner.h"
#include "tools/TuningSet.h"

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

using namespace Chess::Testing;
using CommandLine::UsageError;

namespace {

constexpr const char* usage =
    "usage: tune GAMES.pgn... [--skip-plies N] [--epochs N] [--rate CP] [--regularisation L]\n"
    "            [--threads N] [--out FILE.cpp]\n"
    "Reads the positions of the games after the first N plies (8), each settled by the\n"
    "quiescence search's captures, fits the scaling constant to the weights the engine has\n"
    "now, tunes every weight for --epochs epochs (1000) of Adam with steps of at most --rate\n"
    "centipawns (1) and a penalty of L (0) per squared centipawn a weight moves, on --threads\n"
    "threads (4), prints the error as it goes, and writes the weights to FILE.cpp (the\n"
    "engine's src/engine/TaperedEvaluationWeights.cpp, say).\n";

// std::to_string would always give six decimals; here K is shown with 4 and the errors with 6, in
// plain decimal rather than exponent form.
std::string Fixed(double value, int digits) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(digits) << value;
    return text.str();
}

// Reads the whole text as a number of 0 or more. std::stod stops at the first character it cannot
// use, so "1.5x" sets used to 3 of 4 characters and is refused below.
double Number(const std::string& option, const std::string& text) {
    std::size_t used = 0;
    // The negative start value is what refuses an empty text: stod throws, used is 0 and equals
    // the size, and only the sign check is left to catch it.
    double value = -1;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Written as a negated comparison so that NaN, which stod accepts as "nan", is refused too;
    // value < 0 would let it through.
    if (used != text.size() || !(value >= 0))
        throw UsageError(option + " needs a number of 0 or more, not '" + text + "'");
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    DevLog::Silence();
    return CommandLine::Run(argc, argv, usage, [&] {
        std::vector<std::string> games;
        std::string out;
        int skipPlies = 8;
        EvaluationTuner::Options options;
        for (int i = 1; i < argc; i++) {
            const std::string argument = argv[i];
            // Matches only at the start of the argument. Everything else counts as a game file, so
            // files and options can be mixed in any order.
            if (argument.rfind("--", 0) != 0) {
                games.push_back(argument);
                continue;
            }
            if (i + 1 >= argc) throw UsageError(argument + " needs a value");
            // Every option takes exactly one value, and the increment steps over it so that the
            // loop does not read it as a file name.
            const std::string value = argv[++i];
            if (argument == "--skip-plies") skipPlies = CommandLine::WholeNumber(argument, value, 0);
            else if (argument == "--epochs") options.epochs = CommandLine::WholeNumber(argument, value, 1);
            else if (argument == "--rate") options.learningRate = Number(argument, value);
            else if (argument == "--regularisation") options.regularisation = Number(argument, value);
            else if (argument == "--threads") options.threads = CommandLine::WholeNumber(argument, value, 1);
            else if (argument == "--out") out = value;
            else throw UsageError("unknown option '" + argument + "'");
        }
        if (games.empty()) throw UsageError("no games given");

        TuningSet set;
        set.AddGames(games, skipPlies, CommandLine::PrintLine);
        CommandLine::PrintLine("positions: " + std::to_string(set.positions.size()));
        EvaluationTuner tuner(set, tunedEvaluationWeights);
        // K has to be fitted before Tune, while the tuner still holds the weights it was built
        // with. The error taken next is the baseline that the last line of the run compares
        // against.
        const double k = tuner.FitScalingConstant();
        const double before = tuner.MeanError(options.threads);
        CommandLine::PrintLine("K " + Fixed(k, 4) + ", error with the weights of now " + Fixed(before, 6));
        tuner.Tune(options, [](int epoch, double error) {
            CommandLine::PrintLine("epoch " + std::to_string(epoch) + ": error " + Fixed(error, 6));
        });
        CommandLine::PrintLine("error after tuning " + Fixed(tuner.MeanError(options.threads), 6) + " (before " +
                               Fixed(before, 6) + ")");
        // Without --out the run only prints its figures and the tuned weights are dropped.
        if (!out.empty()) {
            TextAsset file{out, ""};
            FileWriter::WriteToTextAsset_EditorOnly(file, EvaluationTuner::WeightsSource(tuner.Weights()), false);
            CommandLine::PrintLine("wrote " + out);
        }
        return 0;
    });
}
