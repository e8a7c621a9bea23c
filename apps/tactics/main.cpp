// tactics: makes a suite of tactical positions from games with a reference engine, and runs
// an engine over a suite.
#include "core/DevLog.h"
#include "notation/FileWriter.h"
#include "tools/CommandLine.h"
#include "tools/TacticsFinder.h"
#include "tools/TacticsSolver.h"
#include "tools/TacticsSuite.h"

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

using namespace Chess::Testing;
using CommandLine::NameAndValue;
using CommandLine::UsageError;
using CommandLine::Words;

namespace {

// Holds two commands that meet in the suite file: Make writes positions with TacticsSuite::Line,
// and Solve reads a suite with TacticsSuite::Read. main picks the command from argv[1]; each
// command then reads its own words from argv[2] on, checks that the needed ones are there, and
// only then starts the engine work. Bad arguments throw UsageError inside the function given to
// CommandLine::Run, so a command that returns at all returns 0.
constexpr const char* usage =
    "usage: tactics make GAMES.pgn... --out SUITE.epd [--reference COMMAND] [--depth N] [--screen-depth N]\n"
    "                    [--gap CP] [--count N] [--skip-plies N] [--concurrency N] [--seed N]\n"
    "       tactics solve SUITE.epd --engine NAME=COMMAND [--option NAME=VALUE]... [--movetime MS]\n"
    "                    [--concurrency N]\n"
    "make: the positions of the games (after --skip-plies plies, 8) where the reference engine\n"
    "(stockfish, from PATH or /usr/games) finds at --depth (18) one move at least --gap\n"
    "centipawns (200) better than any other; each is screened at --screen-depth (10) first.\n"
    "Stops after --count positions (200); --concurrency copies of the engine (1) share the work.\n"
    "solve: runs the engine on every position for --movetime ms (500) and prints the share it\n"
    "solves and the positions it misses.\n";

// Words without leading dashes add up as game files, and options may stand between them. The suite
// is written in one go after the search, so a search that throws leaves no half-made file.
int Make(int argc, char** argv) {
    TacticsSearch search;
    search.reference = {"stockfish", {"stockfish"}, {}};
    std::string out;
    for (int i = 2; i < argc; i++) {
        const std::string argument = argv[i];
        if (argument.rfind("--", 0) != 0) {
            search.games.push_back(argument);
            continue;
        }
        // Checked before the option's name is looked at, so an unknown option at the very end is
        // reported as lacking a value. It also keeps ++i from stepping past the last word.
        if (i + 1 >= argc) throw UsageError(argument + " needs a value");
        const std::string value = argv[++i];
        if (argument == "--out") out = value;
        else if (argument == "--reference") search.reference.command = Words(value);
        else if (argument == "--depth") search.depth = CommandLine::WholeNumber(argument, value, 1);
        else if (argument == "--screen-depth") search.screenDepth = CommandLine::WholeNumber(argument, value, 1);
        else if (argument == "--gap") search.gap = CommandLine::WholeNumber(argument, value, 1);
        else if (argument == "--count") search.count = CommandLine::WholeNumber(argument, value, 1);
        else if (argument == "--skip-plies") search.skipPlies = CommandLine::WholeNumber(argument, value, 0);
        else if (argument == "--concurrency") search.concurrency = CommandLine::WholeNumber(argument, value, 1);
        else if (argument == "--seed")
            search.seed = static_cast<unsigned>(CommandLine::WholeNumber(argument, value, 0));
        else throw UsageError("unknown option '" + argument + "'");
    }
    if (search.games.empty() || out.empty()) throw UsageError("make needs games and --out");
    // Comes before the search, so a refusal costs no engine time.
    CommandLine::RefuseOutputNamingAnInput(out, search.games);
    if (search.reference.command.empty()) throw UsageError("--reference needs a command");
    const std::vector<TacticsPosition> found = TacticsFinder::Find(search, CommandLine::PrintLine);
    std::string text = "# Tactical positions from games played here: in each, stockfish at depth " +
                       std::to_string(search.depth) + " finds one move at least " + std::to_string(search.gap) +
                       " centipawns better than any other.\n";
    // Finding nothing is not an error: the text then holds the heading line alone, and the count
    // printed is 0.
    for (const TacticsPosition& position : found) text += TacticsSuite::Line(position) + "\n";
    TextAsset file{out, ""};
    FileWriter::WriteToTextAsset_EditorOnly(file, text, false);
    CommandLine::PrintLine("wrote " + std::to_string(found.size()) + " positions to " + out);
    return 0;
}

// Measures one engine on one suite. A second bare word replaces the suite path, unlike in Make,
// where such words add up; --option may be repeated, and its pairs are kept in the order given.
int Solve(int argc, char** argv) {
    std::string suitePath;
    ArenaEngine engine;
    int moveTime = 500;
    int concurrency = 1;
    for (int i = 2; i < argc; i++) {
        const std::string argument = argv[i];
        if (argument.rfind("--", 0) != 0) {
            suitePath = argument;
            continue;
        }
        if (i + 1 >= argc) throw UsageError(argument + " needs a value");
        const std::string value = argv[++i];
        if (argument == "--engine") {
            const auto [name, command] = NameAndValue(argument, value);
            engine.name = name;
            engine.command = Words(command);
        } else if (argument == "--option") {
            engine.options.push_back(NameAndValue(argument, value));
        } else if (argument == "--movetime") {
            moveTime = CommandLine::WholeNumber(argument, value, 1);
        } else if (argument == "--concurrency") {
            concurrency = CommandLine::WholeNumber(argument, value, 1);
        } else {
            throw UsageError("unknown option '" + argument + "'");
        }
    }
    // Without --engine the command stays empty, so testing the command also finds the missing
    // option.
    if (suitePath.empty() || engine.command.empty()) throw UsageError("solve needs a suite and --engine");
    const std::vector<TacticsPosition> suite = TacticsSuite::Read(suitePath);
    // The function passed last ignores its text, so messages sent to it are dropped; the missed
    // positions are printed from `score` afterwards.
    const TacticsScore score = TacticsSolver::Solve(suite, engine, moveTime, concurrency, [](const std::string&) {});
    for (const std::string& line : score.missed) CommandLine::PrintLine("missed " + line);
    std::ostringstream summary;
    // An empty suite gives 0.0 instead of dividing by zero. Multiplying by 100.0 first makes the
    // division one of doubles: 47 solved of 60 gives 78.3, where whole numbers would lose the
    // fraction.
    summary << engine.name << " solves " << score.solved << " of " << score.total << " (" << std::fixed
            << std::setprecision(1) << (score.total == 0 ? 0.0 : 100.0 * score.solved / score.total) << "%) at "
            << moveTime << " ms a position";
    CommandLine::PrintLine(summary.str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    DevLog::Silence();
    return CommandLine::Run(argc, argv, usage, [&] {
        // Without a command argv[1] is not read; the empty string matches neither name and ends in
        // the usage error.
        const std::string command = argc >= 2 ? argv[1] : "";
        if (command == "make") return Make(argc, argv);
        if (command == "solve") return Solve(argc, argv);
        throw UsageError("expected make or solve");
    });
}
