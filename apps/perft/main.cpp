// perft: counts the legal move tree of a position, compares a per-move breakdown, runs perft
// suites and measures speed against stockfish. Bad input: "error: ..." and exit status 2.
#include "PerftBench.h"
#include "core/DevLog.h"
#include "core/FenUtility.h"
#include "core/TextUtility.h"
#include "tools/Perft.h"
#include "tools/PerftSuiteRun.h"

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Chess::Testing::Perft;
using Chess::Testing::PerftSuiteRun;

// Offers three separate modes: counting one position, running a suite file, or timing against
// stockfish. ParseOptions makes sure that exactly one mode is chosen, and main then dispatches on
// the options that belong to it. Bad input is thrown as an exception from wherever it is found and
// caught in main, so the run functions only return 0 for success or 1 for a wrong count.
const char* const usage =
    "usage: perft [--fen FEN] --depth N [--divide] [--expected FILE]\n"
    "       perft --suite FILE [--repetitions R] [--timing]\n"
    "       perft --bench\n"
    "\n"
    "  --fen FEN        position to count (default: the start position)\n"
    "  --depth N        depth to count to, at least 1\n"
    "  --divide         also print the count below each root move\n"
    "  --expected FILE  compare the breakdown with lines \"e2e4: 20\" (implies --divide);\n"
    "                   exit status 1 when a move is missing or its count differs\n"
    "  --suite FILE     run the tests of a suite file; exit status 1 when one fails\n"
    "  --repetitions R  run the suite R times and print min, max and average time\n"
    "  --timing         time move generation, make and unmake separately in a suite\n"
    "  --bench          nodes per second on two positions, best of three, against stockfish\n";

// A depth of 0 means that --depth was not given, which works because PositiveNumber never returns
// 0. An empty expectedFile or suiteFile likewise means the option is absent.
struct Options {
    std::string fen = FenUtility::startFen;
    int depth = 0;
    bool divide = false;
    std::string expectedFile;
    std::string suiteFile;
    int repetitions = 1;
    bool timing = false;
    bool bench = false;
};

std::string ReadFile(const std::string& path) {
    std::optional<std::string> text = TextUtility::ReadFile(path);
    if (!text) throw std::invalid_argument(path + ": cannot be read");
    // Dereferencing the optional yields no plain local variable, so without the explicit move the
    // whole text would be copied on return.
    return std::move(*text);
}

int PositiveNumber(const std::string& option, const std::string& text) {
    int value = 0;
    // The text must parse as a number and be at least 1, so both "abc" and "0" are refused with
    // the same message.
    if (!TextUtility::ParseDecimal(text, value) || value < 1) {
        throw std::invalid_argument(option + " needs a whole number of at least 1, not \"" + text + "\"");
    }
    return value;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    // Set by each option that belongs to counting one position, so that --fen or --divide alone
    // also selects that mode and is then told that --depth is missing.
    bool singleTest = false;
    for (int i = 1; i < argc; i++) {
        const std::string option = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(option + " needs a value");
            return argv[++i];
        };
        if (option == "--fen") {
            options.fen = value();
            singleTest = true;
        } else if (option == "--depth") {
            options.depth = PositiveNumber(option, value());
            singleTest = true;
        } else if (option == "--divide") {
            options.divide = true;
            singleTest = true;
        } else if (option == "--expected") {
            options.expectedFile = value();
            options.divide = true;
            singleTest = true;
        } else if (option == "--suite") {
            options.suiteFile = value();
        } else if (option == "--repetitions") {
            options.repetitions = PositiveNumber(option, value());
        } else if (option == "--timing") {
            options.timing = true;
        } else if (option == "--bench") {
            options.bench = true;
        } else {
            throw std::invalid_argument("unknown option \"" + option + "\"\n" + usage);
        }
    }
    // Counts the modes asked for. "--suite FILE --bench" gives 2 and "--timing" alone gives 0, and
    // both are refused.
    const int modes = (singleTest ? 1 : 0) + (options.suiteFile.empty() ? 0 : 1) + (options.bench ? 1 : 0);
    if (modes != 1) throw std::invalid_argument(std::string("choose one of --depth, --suite and --bench\n") + usage);
    if (singleTest && options.depth == 0) throw std::invalid_argument("--depth is missing");
    return options;
}

// std::endl flushes every line, so results show up during a long count and not only at the end.
void PrintLine(const std::string& line) { std::cout << line << std::endl; }

int RunSingleTest(const Options& options) {
    Perft perft;
    perft.output.log = PrintLine;
    perft.testFen = options.fen;
    perft.depth = options.depth;
    perft.divide = options.divide;
    if (!options.expectedFile.empty()) perft.expectedResults = ReadFile(options.expectedFile);
    // Check the expected text before counting, so a typo there costs no waiting.
    Perft::ReadExpectedResults(perft.expectedResults);
    perft.RunSingleTest();
    for (const auto& [moveName, count] : perft.perftDivideResults) PrintLine(moveName + ": " + std::to_string(count));
    return perft.mismatchedMoves == 0 ? 0 : 1;
}

int RunSuite(const Options& options) {
    Perft perft;
    perft.output.log = PrintLine;
    perft.enableTimingStats = options.timing;
    PerftSuiteRun run(perft, ReadFile(options.suiteFile), options.repetitions);
    // The body is empty because each call to RunNext does one step of the work itself and returns
    // Finished when there is nothing left.
    while (run.RunNext() != PerftSuiteRun::Step::Finished) {
    }
    return run.AllPassed() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The board's own developer lines would drown the results; the tool prints its own.
    DevLog::Silence();
    try {
        const Options options = ParseOptions(argc, argv);
        if (options.bench) return RunBench();
        if (!options.suiteFile.empty()) return RunSuite(options);
        return RunSingleTest(options);
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << std::endl;
        // Status 2 keeps bad input apart from status 1, which the run functions return when a
        // count is wrong, so a script can tell the two cases apart.
        return 2;
    }
}
