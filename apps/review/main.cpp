// review: the game review from the command line. The first game of a PGN file, every position
// searched by our engine within a fixed budget, one line per move with its scores and mark,
// then each player's accuracy; or all of it as JSON.
#include "core/DevLog.h"
#include "engine/Score.h"
#include "notation/LongAlgebraicNotation.h"
#include "notation/PGNCreator.h"
#include "notation/PGNGameMoves.h"
#include "review/GameReview.h"
#include "review/ReviewAssets.h"
#include "review/ScoreText.h"
#include "tools/CommandLine.h"
#include "uci/OutsideEngine.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Chess::Testing;
using CommandLine::UsageError;

namespace {

// Replays a PGN game into a list of boards, has a GameReview judge the same moves, and reports
// each move as its verdict comes in. Parse fills Arguments, Positions builds the boards, and main
// waits on the analysis and feeds MoveLine and PlayerLine, or ReviewJson once the analysis has
// ended. Boards and moves share one index: positions[k] stands before move k and positions[k + 1]
// after it, so a game of 3 moves has 4 boards. Scores are printed from white's side, whoever
// moved.
constexpr const char* usage =
    "usage: review FILE.pgn [--nodes N] [--threads N] [--engine PROGRAM] [--json]\n"
    "Reviews the first game of FILE.pgn: every position searched by our engine within N moves\n"
    "(--nodes, 150000 when not given; the same budget gives the same marks on every machine),\n"
    "--threads positions at once (all cores when not given). Prints one line per move as it is\n"
    "judged: the move, the scores before and after it (from white's side), its mark (book,\n"
    "best, inaccuracy, mistake, blunder); then each player's accuracy and marks. --json prints\n"
    "the whole review as one JSON document instead. --engine analyses with an outside engine\n"
    "(a program that speaks the Universal Chess Interface, one copy per thread) instead of\n"
    "ours. A file or game that does not read, or an engine that does not answer, is an error\n"
    "(status 2).\n";

struct Arguments {
    std::string file;
    std::int64_t nodes = GameReview::defaultNodes;
    // hardware_concurrency may return 0 when the count is not known; the max keeps the default at
    // one thread or more.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool json = false;
    std::string engine;  // an outside engine's program; empty: ours
};

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; i++) {
        const std::string word = argv[i];
        if (word == "--json") {
            arguments.json = true;
        } else if (word == "--engine") {
            if (i + 1 >= argc) throw UsageError(word + " needs a value");
            arguments.engine = argv[++i];
        } else if (word == "--nodes" || word == "--threads") {
            if (i + 1 >= argc) throw UsageError(word + " needs a value");
            const int value = CommandLine::WholeNumber(word, argv[++i], 1);
            if (word == "--nodes") arguments.nodes = value;
            else arguments.threads = value;
        } else if (word.rfind("--", 0) == 0 || !arguments.file.empty()) {
            // Reached by an unknown option or by a second file name. rfind with position 0 can
            // match at the start of the word alone, so it is a prefix test.
            throw UsageError("unexpected '" + word + "'");
        } else {
            arguments.file = word;
        }
    }
    if (arguments.file.empty()) throw UsageError("no PGN file given");
    return arguments;
}

// The game's positions, for writing each move and line in standard notation.
std::vector<Board> Positions(const PGNGameMoves& game) {
    std::vector<Board> positions{game.start};
    for (const Move move : game.moves) {
        positions.push_back(positions.back());
        positions.back().MakeMove(move, false);
    }
    return positions;
}

// Plays the line out on its own copy of the board, so the caller's position stays as it was. Each
// move is written before it is made, because standard notation depends on the position it is
// played from.
std::vector<std::string> LineInSan(Board board, const std::vector<Move>& line) {
    std::vector<std::string> written;
    for (const Move move : line) {
        written.push_back(PGNCreator::NotationFromMove(board, move));
        board.MakeMove(move, false);
    }
    return written;
}

// "12." before white's move, "12..." before black's.
std::string MoveNumber(const Board& before) {
    // A plyCount of 22 or 23 gives 12 by whole-number division; the dots follow the side to move,
    // not the parity of the count.
    return std::to_string(before.plyCount / 2 + 1) + (before.WhiteToMove ? "." : "...");
}

std::string MoveLine(const MoveReview& review, const Board& before, const Board& after) {
    const std::string san = PGNCreator::NotationFromMove(before, review.move);
    const std::string mark = MoveMarkName(review.mark);
    char text[160];
    // scoreAfter is from the mover's view, but the side to move in `after` is the opponent, so the
    // sign is turned before the score is put on white's side. If white moves and scoreAfter is 50,
    // -50 with black to move comes out as 50 for white.
    std::snprintf(text, sizeof text, "%-7s %-8s %7s %7s  %s", MoveNumber(before).c_str(), san.c_str(),
                  ScoreText::FromWhite(review.scoreBefore, before.WhiteToMove).c_str(),
                  ScoreText::FromWhite(-review.scoreAfter, after.WhiteToMove).c_str(), mark.c_str());
    std::string line = text;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // Relies on the order of MoveMark: Inaccuracy and the values after it get the suggestion. The
    // best move is written from `before`, as it is another choice in the same position.
    if (review.mark >= MoveMark::Inaccuracy && !review.bestMove.IsInvalid()) {
        line += " (best " + PGNCreator::NotationFromMove(before, review.bestMove) + ")";
    }
    return line;
}

// snprintf cuts what does not fit in `text` and still ends it with a null, so a very long name
// costs the end of the line rather than overrunning the buffer.
std::string PlayerLine(const std::string& side, const std::string& name, const PlayerReview& player) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%s %s: accuracy %.1f over %d moves; %d book, %d best, %d inaccuracies, %d mistakes, %d blunders",
                  side.c_str(), name.c_str(), player.accuracy, player.moves, player.Count(MoveMark::Book),
                  player.Count(MoveMark::Best), player.Count(MoveMark::Inaccuracy), player.Count(MoveMark::Mistake),
                  player.Count(MoveMark::Blunder));
    return text;
}

// Turns a score from the side to move's view into white's: -120 with black to move becomes cp 120.
// Mate scores go under the key mate instead, negative when black is the one mating.
nlohmann::json ScoreJson(int score, bool whiteToMove) {
    const int white = whiteToMove ? score : -score;
    if (!Score::IsMateScore(white)) return {{"cp", white}};
    // Plies to mate become moves, rounded up: 3 plies give (3 + 1) / 2 = 2 moves, and 4 plies also
    // give 2.
    const int moves = (Score::NumPlyToMateFromScore(white) + 1) / 2;
    return {{"mate", white > 0 ? moves : -moves}};
}

nlohmann::json PlayerJson(const std::string& name, const PlayerReview& player) {
    nlohmann::json json{{"name", name}, {"accuracy", player.accuracy}, {"moves", player.moves}};
    for (const MoveMark mark : allMoveMarks) {
        if (mark != MoveMark::None) json[MoveMarkName(mark)] = player.Count(mark);
    }
    return json;
}

nlohmann::json ReviewJson(const GameReview& review, const PGNGameMoves& game, const std::vector<Board>& positions,
                          std::int64_t nodes) {
    nlohmann::json moves = nlohmann::json::array();
    for (const auto& reviewed : review.Reviewed()) {
        // A move without a verdict is left out, so a place in the array need not match the move;
        // ply tells which one it is.
        if (!reviewed) continue;
        const Board& before = positions[reviewed->ply];
        const Board& after = positions[reviewed->ply + 1];
        // The braces become a JSON object because each entry is a pair that begins with a string.
        // ply is written from 1 though reviewed->ply counts from 0, and number comes from the
        // board, so a game that starts from a later position keeps its own numbering.
        moves.push_back(
            {{"ply", reviewed->ply + 1},
             {"number", before.plyCount / 2 + 1},
             {"side", reviewed->byWhite ? "white" : "black"},
             {"san", PGNCreator::NotationFromMove(before, reviewed->move)},
             {"uci", LongAlgebraicNotation::FromMove(reviewed->move)},
             {"before", ScoreJson(reviewed->scoreBefore, before.WhiteToMove)},
             {"after", ScoreJson(-reviewed->scoreAfter, after.WhiteToMove)},
             {"moverChanceBefore", reviewed->chanceBefore},
             {"moverChanceAfter", reviewed->chanceAfter},
             {"drop", reviewed->drop},
             {"accuracy", reviewed->accuracy},
             {"mark", MoveMarkName(reviewed->mark)},
             {"best", reviewed->bestMove.IsInvalid() ? "" : PGNCreator::NotationFromMove(before, reviewed->bestMove)},
             {"bestLine", LineInSan(before, reviewed->bestLine)},
             {"depth", reviewed->depth},
             {"onlyGoodMove", reviewed->onlyGoodMove}});
    }
    return {{"white", PlayerJson(game.game.TagValue("White"), review.Player(true))},
            {"black", PlayerJson(game.game.TagValue("Black"), review.Player(false))},
            {"nodesPerPosition", nodes},
            {"moves", moves},
            {"errors", review.Analysis().Errors()}};
}

void ShowProgress(int done, int total) {
    // Shown on a terminal alone, so that a stderr sent to a file does not fill with counts that
    // overwrite each other by carriage return.
    if (!isatty(STDERR_FILENO)) return;
    std::fprintf(stderr, "\ranalysed %d of %d positions%s", done, total, done == total ? "\n" : "");
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::Run(argc, argv, usage, [&] {
        const Arguments arguments = Parse(argc, argv);
        DevLog::Silence();
        const PGNGameMoves game = PGNGameMoves::FirstOfFile(arguments.file);
        if (game.moves.empty()) throw std::invalid_argument(arguments.file + ": its first game has no moves");
        const std::vector<Board> positions = Positions(game);

        // Declared before `review` and so destroyed after it; `review` is given a pointer to the
        // opening book reached through this object.
        const ReviewAssets assets;
        GameAnalysis::Options options;
        options.nodes = arguments.nodes;
        options.threads = arguments.threads;
        GameAnalysis::AnalyserMaker analyser = assets.OwnEngine();
        if (!arguments.engine.empty()) {
            // Each call makes a separate OutsideEngine. The lambda refers to `arguments`, which is
            // declared before `review` and so outlives it.
            analyser = [&] { return std::make_unique<OutsideEngine>(arguments.engine); };
        }
        GameReview review(game.start, game.moves, &assets.OpeningBook(), options, analyser);

        // Each move is printed once it and every move before it have been judged.
        int printed = 0;
        for (int done = 0;;) {
            done = review.Analysis().WaitForMore(done);
            ShowProgress(done, review.Analysis().PositionCount());
            while (!arguments.json && printed < review.MoveCount()) {
                const std::optional<MoveReview> next = review.ReviewOf(printed);
                // Threads may finish positions out of order. With moves 0, 1 and 3 judged, 0 and 1
                // are printed and 3 waits until 2 is there.
                if (!next) break;
                CommandLine::PrintLine(MoveLine(*next, positions[printed], positions[printed + 1]));
                printed++;
            }
            if (review.Analysis().Finished()) break;
        }
        const std::vector<std::string> errors = review.Analysis().Errors();
        if (arguments.json) {
            std::printf("%s\n", ReviewJson(review, game, positions, arguments.nodes).dump(2).c_str());
        } else {
            CommandLine::PrintLine(PlayerLine("White", game.game.TagValue("White"), review.Player(true)));
            CommandLine::PrintLine(PlayerLine("Black", game.game.TagValue("Black"), review.Player(false)));
        }
        for (const std::string& error : errors) std::fprintf(stderr, "error: %s\n", error.c_str());
        return errors.empty() ? 0 : 1;
    });
}
