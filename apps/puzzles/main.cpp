// puzzles: mines the puzzle set from games with a reference engine, rates it by the
// computer's levels, and writes it in the public puzzle layout with its themes.
#include "core/DevLog.h"
#include "engine/DifficultyLevels.h"
#include "tools/CommandLine.h"
#include "tools/PuzzleMiner.h"
#include "tools/PuzzleRater.h"
#include "tools/PuzzleSetWriter.h"

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

using namespace Chess::Testing;
using CommandLine::UsageError;
using CommandLine::Words;

namespace {

// Dispatches to three steps that are run in turn and joined by files: the file mine puts out is
// the argument of rate and of write, and the results folder given to rate is given to write as
// well. Mine, Rate and Write each read their own options from argv into a settings struct, check
// that the required ones are there, and hand the struct to the class that does the work. Bad
// arguments leave as UsageError through CommandLine::Run; a step that returns gives status 0.
constexpr const char* usage =
    "usage: puzzles mine GAMES.pgn... [--later GAMES.pgn]... --out MINED.tsv [--log MINED.log] [--reference COMMAND]\n"
    "                    [--depth N] [--screen-depth N] [--count N] [--skip-plies N] [--concurrency N] [--seed N]\n"
    "mine: every position of the games just after a move (past --skip-plies plies, 6) where the\n"
    "other side has one to five only moves in a row that mate or win material, by the reference\n"
    "engine (stockfish, from PATH or /usr/games) at --depth (16) after a screen at\n"
    "--screen-depth (10). Found puzzles are appended to --out, every outcome to --log\n"
    "(MINED.tsv.log), so a run started again goes on where the last one stopped; it stops after\n"
    "--count puzzles (8000) in all. The positions of --later games are tried after all the others. --concurrency "
    "copies of the engine (1) share the work.\n"
    "       puzzles rate MINED.tsv --results FOLDER [--levels FOLDER] [--tries N] [--concurrency N]\n"
    "rate: each of the computer's levels (--levels, the game's own) tries each puzzle --tries times\n"
    "(2) at its own settings, from the weakest up; a puzzle two levels in a row solved every time\n"
    "is taken as solved higher up. One results file per level in --results; a stopped run goes\n"
    "on where it stopped, and a level whose settings file changed starts again.\n"
    "       puzzles write MINED.tsv --results FOLDER --openings LINES.pgn --out SET.csv [--levels FOLDER]\n"
    "                     [--count N]\n"
    "write: the set in the public puzzle layout: each puzzle's themes, its opening's name from\n"
    "the named lines when the game was still in one, and its rating from the levels' results\n"
    "(each level at the rating its settings file gives); at most --count puzzles (4000), spread\n"
    "evenly over the ratings. Prints the spread over the ratings and the themes.\n";

// The fixed format with precision 0 rounds the seconds to a whole number: 12.7 is shown as "13 s".
std::string ReportText(const MiningReport& report) {
    std::ostringstream text;
    text << report.candidates << " candidates, " << report.lookedAt << " looked at, " << report.kept << " kept\n";
    for (const auto& [reason, count] : report.dropped) text << "  dropped, " << reason << ": " << count << '\n';
    text << "this run: " << std::fixed << std::setprecision(0) << report.seconds << " s";
    return text.str();
}

// Arguments without "--" are games, as many as given; each option takes exactly one value.
// Defaults that hang on other options, and the checks across them, wait until the loop is over, so
// the order of the arguments doesn't matter.
int Mine(int argc, char** argv) {
    PuzzleMining mining;
    // --reference replaces only the command, so the Threads and Hash options set here go to
    // whichever engine is named.
    mining.reference = {"stockfish", {"stockfish"}, {{"Threads", "1"}, {"Hash", "64"}}};
    for (int i = 2; i < argc; i++) {
        const std::string argument = argv[i];
        if (argument.rfind("--", 0) != 0) {
            mining.games.push_back(argument);
            continue;
        }
        // Tested before the option's name is looked at, so an unknown option in last place is
        // reported as needing a value.
        if (i + 1 >= argc) throw UsageError(argument + " needs a value");
        const std::string value = argv[++i];
        if (argument == "--out") mining.out = value;
        else if (argument == "--log") mining.log = value;
        else if (argument == "--later") mining.laterGames.push_back(value);
        else if (argument == "--reference") mining.reference.command = Words(value);
        else if (argument == "--depth") mining.depth = CommandLine::WholeNumber(argument, value, 1);
        else if (argument == "--screen-depth") mining.screenDepth = CommandLine::WholeNumber(argument, value, 1);
        else if (argument == "--count") mining.count = CommandLine::WholeNumber(argument, value, 1);
        else if (argument == "--skip-plies") mining.skipPlies = CommandLine::WholeNumber(argument, value, 0);
        else if (argument == "--concurrency") mining.concurrency = CommandLine::WholeNumber(argument, value, 1);
        else if (argument == "--seed")
            mining.seed = static_cast<unsigned>(CommandLine::WholeNumber(argument, value, 0));
        else throw UsageError("unknown option '" + argument + "'");
    }
    if (mining.games.empty() || mining.out.empty()) throw UsageError("mine needs games and --out");
    // Must come before the checks below, so that a derived name such as "mined.tsv.log" is
    // compared with the inputs too.
    if (mining.log.empty()) mining.log = mining.out + ".log";
    // Both outputs are compared with both lists of games. The loop goes over pointers, so the
    // lists aren't copied.
    for (const std::vector<std::string>* inputs : {&mining.games, &mining.laterGames}) {
        CommandLine::RefuseOutputNamingAnInput(mining.out, *inputs);
        CommandLine::RefuseOutputNamingAnInput(mining.log, *inputs);
    }
    // The default command is never empty; this catches a --reference value in which Words finds no
    // words.
    if (mining.reference.command.empty()) throw UsageError("--reference needs a command");
    // PrintLine is also handed to the miner for its own lines; the report is printed once mining
    // has returned.
    CommandLine::PrintLine(ReportText(PuzzleMiner::Mine(mining, CommandLine::PrintLine)));
    return 0;
}

// Takes a single mined file, unlike Mine with its many games, so a second bare argument is an
// error. The levels folder is filled in before the loop, which lets --levels replace it.
int Rate(int argc, char** argv) {
    PuzzleRating rating;
    rating.levelsFolder = DifficultyLevels::DefaultFolder();
    for (int i = 2; i < argc; i++) {
        const std::string argument = argv[i];
        if (argument.rfind("--", 0) != 0) {
            if (!rating.mined.empty()) throw UsageError("rate takes one mined file");
            rating.mined = argument;
            continue;
        }
        if (i + 1 >= argc) throw UsageError(argument + " needs a value");
        const std::string value = argv[++i];
        if (argument == "--results") rating.results = value;
        else if (argument == "--levels") rating.levelsFolder = value;
        else if (argument == "--tries") rating.tries = CommandLine::WholeNumber(argument, value, 1);
        else if (argument == "--concurrency") rating.concurrency = CommandLine::WholeNumber(argument, value, 1);
        else throw UsageError("unknown option '" + argument + "'");
    }
    // An option given an empty value counts as missing here.
    if (rating.mined.empty() || rating.results.empty()) throw UsageError("rate needs the mined file and --results");
    PuzzleRater::Rate(rating, CommandLine::PrintLine);
    return 0;
}

// Each pair is printed as key:count with a space before it, so counts of 35 at 1200 and 50 at 1400
// read "rating: 1200:35 1400:50". With no pairs, only the heading is left.
std::string SpreadText(const PuzzleSetReport& report) {
    std::ostringstream text;
    text << report.mined << " mined, " << report.unrated << " not rated yet, " << report.written << " written, "
         << report.withOpening << " with an opening name\nrating:";
    for (const auto& [lower, count] : report.byRating) text << ' ' << lower << ':' << count;
    text << "\nthemes:";
    for (const auto& [theme, count] : report.byTheme) text << ' ' << theme << ':' << count;
    return text.str();
}

// Parses as Rate does, but needs four things: the mined file, the results folder, the opening
// lines and the output. Nothing is handed to PuzzleSetWriter until all are present and the
// output's name has been checked.
int Write(int argc, char** argv) {
    PuzzleSetWriting writing;
    writing.levelsFolder = DifficultyLevels::DefaultFolder();
    for (int i = 2; i < argc; i++) {
        const std::string argument = argv[i];
        if (argument.rfind("--", 0) != 0) {
            if (!writing.mined.empty()) throw UsageError("write takes one mined file");
            writing.mined = argument;
            continue;
        }
        if (i + 1 >= argc) throw UsageError(argument + " needs a value");
        const std::string value = argv[++i];
        if (argument == "--results") writing.results = value;
        else if (argument == "--levels") writing.levelsFolder = value;
        else if (argument == "--openings") writing.openings = value;
        else if (argument == "--out") writing.out = value;
        else if (argument == "--count")
            writing.count = static_cast<std::size_t>(CommandLine::WholeNumber(argument, value, 1));
        else throw UsageError("unknown option '" + argument + "'");
    }
    if (writing.mined.empty() || writing.results.empty() || writing.openings.empty() || writing.out.empty()) {
        throw UsageError("write needs the mined file, --results, --openings and --out");
    }
    // Comes after the test for missing arguments, so no empty name is compared.
    CommandLine::RefuseOutputNamingAnInput(writing.out, {writing.mined, writing.openings});
    CommandLine::PrintLine(SpreadText(PuzzleSetWriter::Write(writing)));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    DevLog::Silence();
    return CommandLine::Run(argc, argv, usage, [&] {
        // With no arguments the command is empty, matches none of the three, and ends in the usage
        // error below.
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "mine") return Mine(argc, argv);
        if (command == "rate") return Rate(argc, argv);
        if (command == "write") return Write(argc, argv);
        throw UsageError("expected mine, rate or write");
    });
}
