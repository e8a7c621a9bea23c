// arena: plays matches between engine programs over the Universal Chess Interface (ours and
// stockfish, say), and fits ratings to the games of such matches.
#include "core/DevLog.h"
#include "engine/BookReader.h"
#include "engine/ComputerBook.h"
#include "engine/TextAsset.h"
#include "tools/ArenaMatch.h"
#include "tools/ArenaOpenings.h"
#include "tools/CommandLine.h"
#include "tools/MistakeReview.h"
#include "tools/RatingFit.h"

#include <cstdio>
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Chess::Testing;
using CommandLine::NameAndValue;
using CommandLine::UsageError;
using CommandLine::Words;

namespace {

// Turns the command line into one of three runs: a match between two engines, a rating fit over
// finished games, or a review of the mistakes in such games. main picks the handler from the first
// argument; the handler gathers the remaining arguments, refuses unusable combinations with
// UsageError before it starts an engine or reads a game, and then hands the work to the library
// and prints the figures that come back. The handlers share nothing but the constants here, so
// each can be changed on its own. The order of arguments matters where an --option attaches to the
// latest --engine and where a later value replaces an earlier one.
constexpr const char* usage =
    "usage: arena match --engine NAME=COMMAND [--option NAME=VALUE]... --engine NAME=COMMAND [--option ...]...\n"
    "                   [--games N] [--concurrency N] [--movetime MS | --nodes N | --depth D |\n"
    "                    --clock MS [--increment MS]] [--openings FILE [--opening-plies N] |\n"
    "                    --book FILE [--opening-plies N] [--seed N]] [--max-plies N]\n"
    "                   [--resign CP [--resign-moves N]] [--sprt ELO0,ELO1] [--pgn OUT.pgn] [--event NAME]\n"
    "       arena ratings --anchor NAME=ELO [--anchor ...]... GAMES.pgn...\n"
    "       arena mistakes --engine COMMAND [--depth D] [--skip-plies N] [--concurrency N] GAMES.pgn...\n"
    "match: plays N games (2) between the two engines, each opening twice with the colours\n"
    "swapped, N at once (--concurrency, 1), and prints a line per game and the score. An\n"
    "--option goes to the engine named before it. Openings come from FILE (a PGN collection,\n"
    "or one FEN or line of moves a line) or from walks of an opening book (FILE, else the\n"
    "moves the computer plays from the game's own), 8 plies long unless --opening-plies says\n"
    "otherwise. A game is drawn after --max-plies plies (400), and given up once both engines\n"
    "agree for --resign-moves moves (4) that a side is CP centipawns behind. With --sprt the\n"
    "match stops early once a sequential test (5% errors each way) decides whether the first\n"
    "engine is ELO0 or ELO1 stronger than the second.\n"
    "ratings: the Elo ratings of the players of the games, with the anchors held at their\n"
    "ratings, and the 95% margins.\n"
    "mistakes: each player's moves as a review sees them, scored by the engine COMMAND at depth\n"
    "D (12) past the first N plies (8): the average loss per move, the moves losing a piece or\n"
    "more, the mates in one missed and the one-move blunders.\n";

// QUILLMATE_ASSET_DIR has to expand to a string literal, because the path is joined to it by
// literal concatenation at compile time. The book and its checks belong together: Match loads both
// when no --book is given, and neither otherwise.
constexpr const char* shippedBook = QUILLMATE_ASSET_DIR "/book/book.txt";
constexpr const char* shippedBookChecks = QUILLMATE_ASSET_DIR "/book/book-check.txt";

// "ELO0,ELO1" with ELO0 below ELO1.
SequentialTest SequentialTestOf(const std::string& option, const std::string& value) {
    // find gives npos when there is no comma. That is tested before the first substr, since npos +
    // 1 wraps to 0 and the second number would then be read from the start of the text.
    const std::size_t comma = value.find(',');
    SequentialTest test;
    try {
        std::size_t used0 = 0, used1 = 0;
        // Thrown inside the try on purpose, so that a missing comma ends in the same message as a
        // malformed number.
        if (comma == std::string::npos) throw std::invalid_argument(value);
        // std::stod throws invalid_argument when there is no number and out_of_range when it does
        // not fit. Both derive from logic_error, so the one handler below covers them.
        test.elo0 = std::stod(value.substr(0, comma), &used0);
        test.elo1 = std::stod(value.substr(comma + 1), &used1);
        // stod stops quietly at the first character it cannot use, so the consumed lengths are
        // compared with the lengths of the parts. For "0,5x" the comma is at 1 and used0 is 1, but
        // used1 is 1 where the second part has 2 characters, and the value is refused.
        if (used0 != comma || used1 != value.size() - comma - 1) throw std::invalid_argument(value);
    } catch (const std::logic_error&) {
        throw UsageError(option + " wants ELO0,ELO1 (two numbers), not '" + value + "'");
    }
    // Equal bounds are refused as well: with "5,5" there would be no two hypotheses for the test
    // to tell apart.
    if (test.elo0 >= test.elo1) throw UsageError(option + ": ELO0 must be below ELO1");
    return test;
}

// Works in three stages: read the options into the plan, check that the plan can be played, then
// choose the openings and play. The openings come last because their number depends on the final
// --games value, which may stand anywhere on the command line.
int Match(int argc, char** argv) {
    ArenaMatchPlan plan;
    std::vector<ArenaEngine> engines;
    std::string openingsPath, bookPath;
    int openingPlies = 8;
    int seed = 1;
    // argv[0] is the program and argv[1] the command, so the options begin at 2. Each match option
    // takes exactly one value, and the loop therefore consumes the arguments in pairs.
    for (int i = 2; i < argc; i++) {
        const std::string option = argv[i];
        if (i + 1 >= argc) throw UsageError(option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--engine") {
            const auto [name, command] = NameAndValue(option, value);
            // The engine's option list starts empty and is filled by the --option arguments that
            // follow it.
            engines.push_back({name, Words(command), {}});
        } else if (option == "--option") {
            if (engines.empty()) throw UsageError("--option before any --engine");
            // Goes to the engine added last: in "--engine A=x --option Hash=16 --engine B=y" only
            // A gets Hash=16.
            engines.back().options.push_back(NameAndValue(option, value));
        } else if (option == "--games") plan.games = CommandLine::WholeNumber(option, value, 1);
        else if (option == "--concurrency") plan.concurrency = CommandLine::WholeNumber(option, value, 1);
        else if (option == "--movetime") plan.rules.limits.moveTimeMillis = CommandLine::WholeNumber(option, value, 1);
        else if (option == "--nodes") plan.rules.limits.nodes = CommandLine::WholeNumber(option, value, 1);
        else if (option == "--depth") plan.rules.limits.depth = CommandLine::WholeNumber(option, value, 1);
        else if (option == "--clock") plan.rules.limits.clockMillis = CommandLine::WholeNumber(option, value, 1);
        else if (option == "--increment")
            plan.rules.limits.incrementMillis = CommandLine::WholeNumber(option, value, 0);
        else if (option == "--openings") openingsPath = value;
        else if (option == "--book") bookPath = value;
        else if (option == "--opening-plies") openingPlies = CommandLine::WholeNumber(option, value, 0);
        else if (option == "--seed") seed = CommandLine::WholeNumber(option, value, 0);
        else if (option == "--max-plies") plan.rules.maxPlies = CommandLine::WholeNumber(option, value, 1);
        else if (option == "--resign") plan.rules.resignScore = CommandLine::WholeNumber(option, value, 1);
        else if (option == "--resign-moves") plan.rules.resignMoves = CommandLine::WholeNumber(option, value, 1);
        else if (option == "--pgn") plan.pgnPath = value;
        else if (option == "--event") plan.event = value;
        else if (option == "--sprt") plan.sequentialTest = SequentialTestOf(option, value);
        else throw UsageError("unknown option '" + option + "'");
    }
    if (engines.size() != 2) throw UsageError("a match needs two --engine");
    for (const ArenaEngine& engine : engines) {
        if (engine.command.empty()) throw UsageError("--engine " + engine.name + " has no command");
    }
    const ArenaLimits& limits = plan.rules.limits;
    // Zero means "not given" for these limits, which is why their options ask for at least 1. An
    // --increment on its own is not among the limits named in the message below.
    if (limits.moveTimeMillis == 0 && limits.nodes == 0 && limits.depth == 0 && !limits.HasClock()) {
        throw UsageError("give --movetime, --nodes, --depth or --clock");
    }
    // Command-line order decides who is first, and the sequential test is stated from the first
    // engine's side, so swapping these two would turn its meaning round.
    plan.first = engines[0];
    plan.second = engines[1];
    if (!openingsPath.empty()) {
        // An openings file takes precedence: when it is given, --book and --seed play no part.
        plan.openings = ArenaOpenings::FromFile(openingsPath, openingPlies);
        if (plan.openings.empty()) throw std::runtime_error(openingsPath + " holds no openings");
    } else {
        // The computer's own part of the shipped book unless another book is given: walks of
        // the whole book would start games with its rare side lines (1.Na3, 1.b4).
        const Book book = bookPath.empty()
                              ? ComputerBook::Playable(BookReader::LoadBookFromFile(TextAsset::Load(shippedBook)),
                                                       BookMoveChecks::Load(TextAsset::Load(shippedBookChecks)),
                                                       ComputerBook::defaultMaxLoss)
                              : BookReader::LoadBookFromFile(TextAsset::Load(bookPath));
        // The seed is passed through the constructor and the loaded book is const, so the
        // positions are copied into a new Book that carries the seed, 1 unless --seed says
        // otherwise.
        Book seeded(static_cast<std::uint32_t>(seed));
        seeded.bookPositions = book.bookPositions;
        // Each opening serves two games, so the number of openings is half the games rounded up: 4
        // games need 2, and 5 need (5 + 1) / 2 = 3. Without the + 1 the fifth game would have no
        // opening of its own.
        plan.openings = ArenaOpenings::FromBook(seeded, (plan.games + 1) / 2, openingPlies);
    }

    const ArenaMatchResult result = ArenaMatch::Play(plan, CommandLine::PrintLine);
    std::ostringstream summary;
    // The fixed format with no decimals is set just before the average and so applies to that
    // figure, not to the text already written.
    summary << "Match over: " << plan.first.name << " vs " << plan.second.name << ": " << result.score.Summary()
            << "; time forfeits " << result.timeForfeits << ", longest move " << result.longestMoveMillis
            << " ms, average " << std::fixed << std::setprecision(0) << result.averageMoveMillis << " ms";
    // sequentialTest holds a value only when --sprt was given, so it must be tested before it is
    // dereferenced. Whatever verdict is neither Elo1 nor Elo0 is printed as undecided.
    if (plan.sequentialTest) {
        summary << "; " << plan.sequentialTest->Summary(result.score) << ": "
                << (result.verdict == SequentialTest::Verdict::Elo1   ? "ELO1 accepted"
                    : result.verdict == SequentialTest::Verdict::Elo0 ? "ELO0 accepted"
                                                                      : "undecided");
    }
    CommandLine::PrintLine(summary.str());
    return 0;
}

// Anchors and game files may be mixed in any order, because a word that does not start with "--"
// is taken as a file.
int Ratings(int argc, char** argv) {
    std::map<std::string, double> anchors;
    std::vector<std::string> files;
    for (int i = 2; i < argc; i++) {
        const std::string argument = argv[i];
        if (argument == "--anchor") {
            if (i + 1 >= argc) throw UsageError("--anchor needs NAME=ELO");
            const auto [name, elo] = NameAndValue(argument, argv[++i]);
            // A name given twice keeps its last rating, since the map entry is overwritten. The
            // name is added to the option text so that an error says which anchor is wrong.
            anchors[name] = CommandLine::WholeNumber("--anchor " + name, elo, 0);
        } else if (argument.rfind("--", 0) == 0) {
            throw UsageError("unknown option '" + argument + "'");
        } else {
            files.push_back(argument);
        }
    }
    // Game results fix only the differences between Elo ratings. At least one anchor is needed to
    // place the whole scale.
    if (anchors.empty() || files.empty()) throw UsageError("ratings needs an --anchor and games");
    const std::vector<PlayerRating> ratings = RatingFit::Fit(RatingFit::GamesOfPgnFiles(files), anchors);
    CommandLine::PrintLine("| player | rating | 95% margin | games | score |");
    CommandLine::PrintLine("|---|---|---|---|---|");
    for (const PlayerRating& player : ratings) {
        std::ostringstream line;
        // The margin is rounded by adding a half before the cast, so 12.6 prints as +/- 13; a
        // margin of 0 prints as "none". The precision then changes from 0 to 1 for the score
        // alone: 7.5 points from 10 games give 75.0%.
        line << std::fixed << std::setprecision(0) << "| " << player.name << " | " << player.rating << " | "
             << (player.anchored     ? "(anchor)"
                 : player.margin > 0 ? "+/- " + std::to_string(static_cast<int>(player.margin + 0.5))
                                     : "none")
             << " | " << player.games << " | " << std::setprecision(1) << 100.0 * player.points / player.games << "% |";
        CommandLine::PrintLine(line.str());
    }
    return 0;
}

int Mistakes(int argc, char** argv) {
    MistakeReviewPlan plan;
    std::string command;
    for (int i = 2; i < argc; i++) {
        const std::string argument = argv[i];
        // rfind with position 0 can match only at the start, so this is a prefix test. The
        // continue keeps a file name from being treated as an option that needs a value.
        if (argument.rfind("--", 0) != 0) {
            plan.games.push_back(argument);
            continue;
        }
        if (i + 1 >= argc) throw UsageError(argument + " needs a value");
        const std::string value = argv[++i];
        if (argument == "--engine") command = value;
        else if (argument == "--depth") plan.depth = CommandLine::WholeNumber(argument, value, 1);
        else if (argument == "--skip-plies") plan.skipPlies = CommandLine::WholeNumber(argument, value, 0);
        else if (argument == "--concurrency") plan.concurrency = CommandLine::WholeNumber(argument, value, 1);
        else throw UsageError("unknown option '" + argument + "'");
    }
    if (command.empty() || plan.games.empty()) throw UsageError("mistakes needs an --engine and games");
    // Each engine process is asked for one thread, so --concurrency governs how many cores the
    // review loads, and for 16 MB of hash, which is likewise multiplied by the number of engines
    // at work.
    plan.engine = {"reviewer", Words(command), {{"Threads", "1"}, {"Hash", "16"}}};
    // Progress lines go to standard error, which leaves only the table on standard output when
    // that is redirected to a file.
    const auto figures =
        MistakeReview::Review(plan, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    CommandLine::PrintLine(
        "| player | moves | average loss | lose a piece or more | mates in one missed | one-move blunders |");
    CommandLine::PrintLine("|---|---|---|---|---|---|");
    for (const auto& [name, player] : figures) {
        std::ostringstream line;
        // A player may have no counted moves, for instance when the skipped plies cover the whole
        // game. Dividing by at least 1 then gives 0.0% instead of a division by zero; 3 of 40
        // moves give 7.5%.
        const auto share = [&](int count) {
            std::ostringstream text;
            text << std::fixed << std::setprecision(1) << 100.0 * count / std::max(1, player.moves) << "%";
            return text.str();
        };
        line << "| " << name << " | " << player.moves << " | " << std::fixed << std::setprecision(0)
             << player.AverageLoss() << " cp | " << share(player.piecesLost) << " | " << player.matesInOneMissed
             << " of " << player.matesInOne << " | " << share(player.oneMoveBlunders) << " |";
        CommandLine::PrintLine(line.str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The boards of the games may log (a promotion undone); the games' lines are the output.
    DevLog::Silence();
    return CommandLine::Run(argc, argv, usage, [&] {
        // With no argument the command is empty, matches no name and ends in the UsageError below.
        const std::string command = argc >= 2 ? argv[1] : "";
        if (command == "match") return Match(argc, argv);
        if (command == "ratings") return Ratings(argc, argv);
        if (command == "mistakes") return Mistakes(argc, argv);
        throw UsageError("expected match, ratings or mistakes");
    });
}
