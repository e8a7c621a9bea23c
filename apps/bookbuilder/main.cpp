// bookbuilder: PGN collections to a games file (one game of bare movetext per line), and a
// games file to opening-book text.
#include "ProgressLine.h"
#include "core/DevLog.h"
#include "core/Stopwatch.h"
#include "engine/BookReader.h"
#include "engine/TextAsset.h"
#include "notation/BookCreator.h"
#include "notation/FileWriter.h"
#include "notation/MultiPGNParser.h"
#include "notation/OpeningNames.h"
#include "tools/BookChecker.h"
#include "tools/CommandLine.h"

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

using Chess::Testing::CommandLine::UsageError;
namespace CommandLine = Chess::Testing::CommandLine;

namespace {

// Runs one of four conversions around the opening book: collections to bare games, games to a
// book, a book to engine checks of its moves, and named opening lines to a table of names. Parse
// validates the whole command line first, so the Write and Check functions can rely on an output
// path, the right number of inputs and the engine or book they need. Each of them then loads its
// input through TextAsset, lets a library class do the work, writes to the output path and prints
// a line of totals on standard output. Progress and problems go to standard error.
constexpr const char* usage =
    "usage:\n"
    "  bookbuilder games IN.pgn... --out GAMES.txt [--append]\n"
    "  bookbuilder book GAMES.txt --out BOOK.txt [--max-ply N] [--min-count N] [--append]\n"
    "  bookbuilder check BOOK.txt --engine COMMAND --out CHECKS.txt [--depth D] [--max-ply N]\n"
    "                    [--concurrency N]\n"
    "  bookbuilder names OPENINGS.pgn --book BOOK.txt --out NAMES.txt\n"
    "\n"
    "games  writes one line of bare movetext per game of the collections (after [FEN \"...\"]\n"
    "       for a game set up from its own position), and lists on standard error the games\n"
    "       left out or written short.\n"
    "book   counts the moves of the first N plies of every game (all plies when --max-ply is\n"
    "       not given) and writes every move played at least --min-count times (10 when not\n"
    "       given) from its position.\n"
    "check  searches every position the computer meets in the book (up to ply N, 10 when not\n"
    "       given) with the engine COMMAND to depth D (16), and writes how many centipawns\n"
    "       each of its popular moves loses against the best move; N engines work at once\n"
    "       (--concurrency, 1).\n"
    "names  writes the ECO code and name of every named opening line (its Opening tag) whose\n"
    "       final position the book holds, one \"KEY ECO Name\" per line, for the archive to\n"
    "       name the opening a game reached.\n";

// One structure serves all four commands, and which fields count depends on the command. An
// INT_MAX maxPly stands for "not given", which means no limit for book and is replaced by 10 for
// check.
struct Arguments {
    std::string command;
    std::vector<std::string> inputs;
    std::string out;
    bool append = false;
    int maxPly = INT_MAX;
    int minCount = 10;
    std::string engine;
    std::string book;  // names: the book whose positions are named
    int depth = 16;
    int concurrency = 1;
};

Arguments Parse(int argc, char** argv) {
    if (argc < 2) {
        throw UsageError("no command given");
    }
    Arguments arguments;
    arguments.command = argv[1];
    // The command is settled before the options are read, because the loop below accepts an option
    // or not according to the command.
    if (arguments.command != "games" && arguments.command != "book" && arguments.command != "check" &&
        arguments.command != "names") {
        throw UsageError("unknown command '" + arguments.command + "'");
    }
    const bool book = arguments.command == "book";
    const bool check = arguments.command == "check";
    const bool names = arguments.command == "names";
    for (int i = 2; i < argc; i++) {
        const std::string argument = argv[i];
        // Captures i by reference and moves it on, so the loop does not see the value again as an
        // argument. For the same reason a branch must call it exactly once per option.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw UsageError(argument + " needs a value");
            }
            return argv[++i];
        };
        if (argument == "--out") {
            arguments.out = value();
        } else if (argument == "--append") {
            arguments.append = true;
        } else if ((book || check) && argument == "--max-ply") {
            arguments.maxPly = CommandLine::WholeNumber(argument, value(), 0);
        } else if (names && argument == "--book") {
            arguments.book = value();
        } else if (check && argument == "--engine") {
            arguments.engine = value();
        } else if (check && argument == "--depth") {
            arguments.depth = CommandLine::WholeNumber(argument, value(), 1);
        } else if (check && argument == "--concurrency") {
            arguments.concurrency = CommandLine::WholeNumber(argument, value(), 1);
        } else if (book && argument == "--min-count") {
            arguments.minCount = CommandLine::WholeNumber(argument, value(), 0);
        } else if (argument.rfind("--", 0) == 0) {
            // An option of another command lands here too: --depth with book is reported as
            // unknown for book.
            throw UsageError("unknown option '" + argument + "' for " + arguments.command);
        } else {
            arguments.inputs.push_back(argument);
        }
    }
    if (arguments.out.empty()) {
        throw UsageError("--out is missing");
    }
    // Only games accepts several inputs. The limit for book is checked here, those for check and
    // names further down.
    if (arguments.inputs.empty() || (book && arguments.inputs.size() != 1)) {
        throw UsageError(book ? "book reads exactly one games file" : "no collection given");
    }
    // Done while parsing, before anything is opened, since an output path that names an input
    // would overwrite the data still to be read.
    CommandLine::RefuseOutputNamingAnInput(arguments.out, arguments.inputs);
    if (check && (arguments.inputs.size() != 1 || arguments.engine.empty())) {
        throw UsageError("check reads exactly one book and needs --engine");
    }
    // Checking costs an engine search per position, so it gets a small default here; the shared
    // default of INT_MAX would cover every ply of the book.
    if (check && arguments.maxPly == INT_MAX) arguments.maxPly = 10;
    if (names && (arguments.inputs.size() != 1 || arguments.book.empty())) {
        throw UsageError("names reads exactly one collection and needs --book");
    }
    // The book of names arrives through an option and is not in inputs, so it needs its own
    // comparison with the output path.
    if (names) CommandLine::RefuseOutputNamingAnInput(arguments.out, {arguments.book});
    return arguments;
}

// A run too short to measure counts as 1 ms, which avoids a division by zero: 50 games in 0 ms
// give 50000 per second, and 500 games in 250 ms give 2000.
double PerSecond(int count, long long milliseconds) {
    return count * 1000.0 / static_cast<double>(milliseconds > 0 ? milliseconds : 1);
}

void WriteGames(const Arguments& arguments) {
    DevLog::Silence();  // a game that stops is listed below, once
    Stopwatch stopwatch;
    stopwatch.Start();
    MultiPGNParser parser;
    for (const std::string& input : arguments.inputs) {
        // All collections are loaded before parsing starts, so memory must hold them together.
        parser.inputFiles.push_back(TextAsset::Load(input));
    }
    parser.outputFile = TextAsset{arguments.out, ""};
    parser.append = arguments.append;
    ProgressLine progress("games");
    // The number of games is not known in advance, so 0 is passed as the total and the fraction
    // comes from done and total instead. A total of 0 counts as finished, which avoids dividing by
    // zero.
    parser.onProgress = [&](int gamesRead, std::size_t done, std::size_t total) {
        progress.Update(gamesRead, 0, total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total));
    };
    parser.ParseAll();
    progress.Finish(parser.gamesRead);
    const long long milliseconds = stopwatch.ElapsedMilliseconds();
    std::printf("games read: %d, games written: %d, games left out: %d, moves written: %lld, %lld ms (%.0f games/s)\n",
                parser.gamesRead, parser.gamesWritten, parser.gamesLeftOut, parser.movesWritten, milliseconds,
                PerSecond(parser.gamesRead, milliseconds));
    // Listed after Finish has ended the progress line, which also goes to standard error; printed
    // earlier, the problems would run into it.
    for (const std::string& problem : parser.problems) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
}

// The settings and both files must be in place before CreateBook, which does the counting and
// writing; the totals printed below are read from the creator afterwards.
void WriteBook(const Arguments& arguments) {
    Stopwatch stopwatch;
    stopwatch.Start();
    BookCreator creator;
    creator.maxPlyToRecord = arguments.maxPly;
    creator.minMovePlayCount = arguments.minCount;
    creator.gamesFile = TextAsset::Load(arguments.inputs.front());
    creator.bookFile = TextAsset{arguments.out, ""};
    creator.append = arguments.append;
    ProgressLine progress("games");
    creator.onProgress = [&](int gamesDone, int gamesTotal) {
        // Here the number of games is known, so it serves both as the displayed total and for the
        // fraction. The cast matters: 1 of 4 games would otherwise give 0 by integer division.
        progress.Update(gamesDone, gamesTotal, gamesTotal == 0 ? 1.0 : static_cast<double>(gamesDone) / gamesTotal);
    };
    creator.CreateBook();
    progress.Finish(creator.gamesRead);
    const long long milliseconds = stopwatch.ElapsedMilliseconds();
    std::printf(
        "games read: %d, moves counted: %lld, positions written: %d, moves written: %lld, %lld ms"
        " (%.0f games/s)\n",
        creator.gamesRead, creator.movesCounted, creator.positionsWritten, creator.movesWritten, milliseconds,
        PerSecond(creator.gamesRead, milliseconds));
}

void CheckBook(const Arguments& arguments) {
    Stopwatch stopwatch;
    stopwatch.Start();
    const Book book = BookReader::LoadBookFromFile(TextAsset::Load(arguments.inputs.front()));
    Chess::Testing::BookCheckPlan plan;
    // The engine command is split into words, so it may carry arguments of its own. The 64 MB of
    // hash is per engine and is multiplied by --concurrency.
    plan.engine = {"checker", CommandLine::Words(arguments.engine), {{"Threads", "1"}, {"Hash", "64"}}};
    plan.depth = arguments.depth;
    plan.maxPly = arguments.maxPly;
    plan.concurrency = arguments.concurrency;
    const BookMoveChecks checks = Chess::Testing::BookChecker::Check(
        book, plan, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    TextAsset out{arguments.out, ""};
    // The heading records the engine, depth and ply limit, so the file itself tells under which
    // conditions its losses were measured.
    FileWriter::WriteToTextAsset_EditorOnly(
        out,
        checks.Text("centipawns each popular book move loses against the best move: " + arguments.engine + ", depth " +
                    std::to_string(arguments.depth) + ", positions up to ply " + std::to_string(arguments.maxPly)),
        false);
    // The division drops the fraction of a second, so 1999 ms prints as 1 s.
    std::printf("positions checked: %zu, %lld s\n", checks.NumPositions(),
                static_cast<long long>(stopwatch.ElapsedMilliseconds() / 1000));
}

void WriteNames(const Arguments& arguments) {
    const Book book = BookReader::LoadBookFromFile(TextAsset::Load(arguments.book));
    const std::string table = OpeningNames::Build(TextAsset::Load(arguments.inputs.front()).text, book);
    TextAsset out{arguments.out, ""};
    FileWriter::WriteToTextAsset_EditorOnly(out, table, false);
    // The count comes from reading the finished table back, so it is the number of entries
    // OpeningNames itself finds in the text written.
    std::printf("positions named: %zu of the book's %zu\n", OpeningNames::FromText(table).size(),
                book.bookPositions.size());
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::Run(argc, argv, usage, [&] {
        const Arguments arguments = Parse(argc, argv);
        if (arguments.command == "games") {
            WriteGames(arguments);
        } else if (arguments.command == "book") {
            WriteBook(arguments);
        } else if (arguments.command == "names") {
            WriteNames(arguments);
        } else {
            // Parse lets only four commands through, so what remains here is check. A fifth
            // command needs a branch of its own as well as a place in Parse.
            CheckBook(arguments);
        }
        return 0;
    });
}
