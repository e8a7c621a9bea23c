// The search on positions with a known answer: mates, repetitions, ties, mated roots, the
// deepening modes, an abort mid-iteration, and the log lines of a direct search.
#include "ChessHelpers.h"
#include "DevLogCapture.h"
#include "core/FenUtility.h"
#include "engine/AISettings.h"
#include "engine/Search.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <thread>

using testing_support::BoardFromFen;
using testing_support::DevLogCapture;
using testing_support::FindMove;

namespace {

// White to move mates with Ra8: the king on g8 is shut in by its own pawns on f7, g7 and h7, and
// Black has no piece to take the rook or step in between.
constexpr const char* backRankMate = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";

// A depth above zero becomes the fixed depth at which the deepening ends. Zero leaves the
// fixed-depth mode off, so a test that passes it counts on a mate or an abort to end the search,
// or changes the settings again before starting.
void Deepen(AISettings& settings, int fixedDepth) {
    settings.useIterativeDeepening = true;
    settings.useTranspositionTable = true;
    settings.useFixedDepthSearch = fixedDepth > 0;
    settings.depth = fixedDepth;
}

// The search works on the board and settings declared before it, and members are built in that
// order, so both exist when it is constructed. Since it refers to them and takes no copy, the
// constructor can fill them in afterwards, and a test may still change p.settings or play moves on
// p.board up to the call of StartSearch.
struct SearchedPosition {
    Board board;
    AISettings settings;
    Search search{board, settings};

    explicit SearchedPosition(const std::string& fen, int fixedDepth) {
        board.LoadPosition(fen);
        Deepen(settings, fixedDepth);
        // This is what puts moves into the diagnostics as "Ra8#" beside the plain "a1-a8".
        search.notationWriter = testing_support::WriteSan;
    }
};

}  // namespace

TEST(Search, FindsMateInOneAtDepthTwoAndStops) {
    DevLogCapture log;
    SearchedPosition p(backRankMate, 0);
    p.search.StartSearch();

    const auto [move, eval] = p.search.GetSearchResult();
    EXPECT_EQ(move, FindMove(p.board, "a1a8"));
    // A mate scores 100000 less the plies needed to give it, here one.
    EXPECT_EQ(eval, 99999);
    EXPECT_EQ(p.search.CurrentIterativeSearchDepth(), 2) << "depth 1 cannot see the mate; depth 2 ends the search";

    const auto diagnostics = p.search.Diagnostics();
    EXPECT_EQ(diagnostics->lastCompletedDepth, 2);
    EXPECT_EQ(diagnostics->move, "a1-a8");
    EXPECT_EQ(diagnostics->moveVal, "Ra8#");
    EXPECT_EQ(diagnostics->eval, 99999);
    EXPECT_GT(diagnostics->numPositionsEvaluated, 0);

    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "settings::False");
    EXPECT_EQ(lines[1], "White can mate in 1 move");
    // The time taken differs from run to run, so only the text on either side of it is compared.
    // Searching backwards from position 0 can match nowhere but at the start, which makes rfind a
    // test for a prefix.
    EXPECT_EQ(lines[2].rfind("Best move: a1-a8 Eval: 99999 Search time: ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[2].substr(lines[2].size() - 4), " ms.");
    const Search::Statistics& stats = p.search.Stats();
    // The numbers come from the statistics of the same search, so this fixes the wording and order
    // of the line and not how many nodes a search takes.
    EXPECT_EQ(lines[3], "Num nodes: " + std::to_string(stats.numNodes) + " num Qnodes: " +
                            std::to_string(stats.numQNodes) + " num cutoffs: " + std::to_string(stats.numCutoffs) +
                            " num TThits " + std::to_string(stats.numTranspositions));
}

TEST(Search, ThreadedSearchLogsOnlyTheSettingsLine) {
    DevLogCapture log;
    // White still has the right to castle short, so at depth 2 castling is within reach of the
    // search as a reply to a rook move such as Ra2-a3.
    SearchedPosition p("4k3/8/8/8/8/8/r7/4K2R b K - 0 1", 2);
    p.settings.useThreading = true;
    p.search.StartSearch();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"settings::True"});

    // Promotions made and undone by the search say nothing either.
    DevLogCapture promotionLog;
    // The pawn can promote at the first ply in two ways, by stepping to b8 or by taking the rook
    // on a8.
    SearchedPosition promoting("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", 3);
    promoting.settings.useThreading = true;
    promoting.search.StartSearch();
    EXPECT_EQ(promotionLog.Lines(), std::vector<std::string>{"settings::True"});
}

TEST(Search, BlackMateIsAnnouncedForBlack) {
    DevLogCapture log;
    SearchedPosition p("r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", 4);
    p.search.StartSearch();
    // The score is seen from the side to move, so a mate by Black is positive too; only the log
    // line names the colour.
    EXPECT_EQ(p.search.GetSearchResult().second, 99999);
    const auto lines = log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Black can mate in 1 move"), lines.end());
}

TEST(Search, AMateFromTheTableEndsTheDeepeningOnlyOnceTheDepthCoversIt) {
    // An earlier search of the game left a mate in 3 for this position in the table, at depth
    // 1; the deepening must go on until a depth that would see a nearer mate: Qe4 mates at once.
    SearchedPosition p("6k1/6p1/p6p/7P/5K2/3qr3/8/8 b - - 9 60", 6);
    // 100000 - 5 = 99995, a mate in five plies, which is (5 + 1) / 2 = 3 moves.
    const int mateInThree = Score::immediateMateScore - 5;
    // The entry must be in place before the search starts. It is exact and belongs to the root
    // position, so if any mate score ended the deepening, the search could stop at depth 1 with
    // e3e2 and 99995. Five plies are more than depth 1 covers, so it has to go on.
    p.search.Table().StoreEvaluation(p.board.ZobristKey, 1, 0, mateInThree, TranspositionTable::Exact,
                                     FindMove(p.board, "e3e2"));
    p.search.StartSearch();
    const auto [move, eval] = p.search.GetSearchResult();
    EXPECT_EQ(move, FindMove(p.board, "d3e4"));
    EXPECT_EQ(eval, Score::immediateMateScore - 1);
    EXPECT_EQ(p.search.CurrentIterativeSearchDepth(), 2) << "the mate in 1 is seen, and covered, at depth 2";
}

TEST(Search, RepeatingAGamePositionScoresAsADraw) {
    // Black is a rook up. After Nf3 Nc6 Ng1 Nb8 the knight's return to f3 recreates a
    // position of the game, so it scores 0 while every other move loses the rook's worth.
    SearchedPosition p("kn6/8/8/8/3r4/8/8/6NK w - - 0 1", 3);
    // Each move is looked up on the board that the one before it has left. After all four the
    // pieces stand as they did at first, again with White to move.
    for (const char* squares : {"g1f3", "b8c6", "f3g1", "c6b8"}) p.board.MakeMove(FindMove(p.board, squares));
    p.search.StartSearch();
    const auto [move, eval] = p.search.GetSearchResult();
    EXPECT_EQ(move, FindMove(p.board, "g1f3"));
    // The position after Nf3 has occurred just once before, so a single return is enough for the
    // search to call it a draw; it does not wait for a third occurrence.
    EXPECT_EQ(eval, 0);
}

// The fifty-move rule and material that cannot mate are draws in the search as on the board;
// a mate on the hundredth half-move still mates, and a capture restarts the count.
TEST(Search, DrawsByRuleScoreZero) {
    struct Case {
        const char* fen;
        bool drawn;
        const char* why;
    };
    const Case cases[] = {
        {"8/8/8/4k3/8/8/8/KQ6 w - - 99 150", true, "any move but a mate makes the hundredth half-move"},
        {"8/8/8/3Bk3/8/8/8/K7 w - - 0 1", true, "a lone bishop cannot mate"},
        {"k1K5/b7/8/1N6/8/8/8/8 w - - 0 1", false, "a knight against a bishop mates: Nc7"},
        {"8/8/8/4k3/8/8/1n6/KQ6 w - - 99 150", false, "taking the knight restarts the count"},
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 99 80", false, "Ra8 mates on the hundredth half-move"},
    };
    // Each case gets a board and a search of its own, so no table entry or game history carries
    // over from one to the next.
    for (const Case& c : cases) {
        SearchedPosition p(c.fen, 4);
        p.search.StartSearch();
        const int eval = p.search.GetSearchResult().second;
        if (c.drawn) {
            EXPECT_EQ(eval, 0) << c.fen << ": " << c.why;
        } else {
            // What an undrawn position scores depends on the evaluation or on the distance to
            // mate, so the test rules out zero and asks for no particular value.
            EXPECT_NE(eval, 0) << c.fen << ": " << c.why;
        }
    }
}

TEST(Search, OfEquallyScoredMovesTheFirstOrderedStays) {
    // Bare kings score 0 whatever they do; the first king move generated is to e2.
    SearchedPosition p("8/8/8/4k3/8/8/8/4K3 w - - 0 1", 2);
    p.search.StartSearch();
    // With every score equal, a later move could take over only if a tie were enough to replace
    // the best move, so this holds the comparison to strictly better.
    EXPECT_EQ(p.search.GetSearchResult().first, FindMove(p.board, "e1e2"));
    EXPECT_EQ(p.search.GetSearchResult().second, 0);
}

TEST(Search, MatedOrStalematedRootHasNoMove) {
    // In the first position the queen on b7, guarded by its king, gives mate; in the second the
    // queen on b6 takes a7, b7 and b8 from the king without giving check, which is stalemate.
    for (const char* fen : {"k7/1Q6/1K6/8/8/8/8/8 b - - 0 1", "k7/8/1Q6/8/8/8/8/7K b - - 0 1"}) {
        SearchedPosition p(fen, 3);
        p.search.StartSearch();
        EXPECT_TRUE(p.search.GetSearchResult().first.IsInvalid()) << fen;
        // The score is 0 even for the mated side, so a caller can't tell mate from stalemate by it
        // and has to look at the board.
        EXPECT_EQ(p.search.GetSearchResult().second, 0) << fen;
        EXPECT_EQ(p.search.Diagnostics()->moveVal, "") << fen;
        EXPECT_TRUE(p.search.BestOrderedRootMove().IsInvalid()) << fen;
    }
}

TEST(Search, NonIterativeSearchRunsOnceAndLeavesTheDepthUnrecorded) {
    SearchedPosition p(backRankMate, 0);
    p.settings.useIterativeDeepening = false;
    p.settings.depth = 3;
    int iterations = 0;
    // The counter is attached before the search starts and stays at zero, because a single search
    // at the set depth reports no iteration.
    p.search.onIterationComplete.Add([&](int) { iterations++; });
    p.search.StartSearch();
    EXPECT_EQ(iterations, 0);
    EXPECT_EQ(p.search.GetSearchResult().first, FindMove(p.board, "a1a8"));
    // The depth stays 0 although a search to depth 3 has run, so it can't be used to tell whether
    // a search took place; the count of evaluated positions can.
    EXPECT_EQ(p.search.Diagnostics()->lastCompletedDepth, 0);
    EXPECT_GT(p.search.Diagnostics()->numPositionsEvaluated, 0);
}

// A depth below zero (settings made in code; the settings file refuses one) searches as
// depth zero does, the captures only, instead of recursing until the stack runs out.
TEST(Search, NonIterativeNegativeDepthSearchesLikeDepthZero) {
    for (const int depth : {-1, -50}) {
        SearchedPosition p("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", 0);
        p.settings.useIterativeDeepening = false;
        p.settings.depth = depth;
        p.search.StartSearch();
        EXPECT_EQ(p.search.Stats().numNodes, 0) << depth;
        // The root itself isn't counted. After exd5 the king on e8 is too far away to take back
        // and White's pawn has nothing to take, so the line ends there.
        EXPECT_EQ(p.search.Stats().numQNodes, 1) << depth << ": the capture exd5, and nothing deeper";
    }
}

TEST(Search, FixedDepthZeroSearchesNothing) {
    SearchedPosition p(FenUtility::startFen, 0);
    // Deepen takes a depth of zero to mean no fixed depth, so the mode is switched on here by hand
    // while the depth stays 0.
    p.settings.useFixedDepthSearch = true;
    // It starts as something other than the invalid move, so finding it invalid afterwards shows
    // that the completion callback ran even though nothing was searched.
    Move reported = Move(1);
    p.search.onSearchComplete.Add([&](Move move) { reported = move; });
    p.search.StartSearch();
    EXPECT_TRUE(reported.IsInvalid());
    EXPECT_EQ(p.search.Stats().numNodes, 0);
}

TEST(Search, LeavesTheBoardAsItFoundIt) {
    SearchedPosition p("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4);
    // A full copy made before the search, since the search makes and takes back its moves on
    // p.board itself.
    const Board before = p.board;
    p.search.StartSearch();
    EXPECT_EQ(FenUtility::CurrentFen(p.board), FenUtility::CurrentFen(before));
    // The FEN shows neither the key nor the histories, so an undo that put the pieces back but
    // left one of these changed would pass the check above.
    EXPECT_EQ(p.board.ZobristKey, before.ZobristKey);
    EXPECT_EQ(p.board.gameStateHistory, before.gameStateHistory);
    EXPECT_EQ(p.board.RepetitionPositionHistory, before.RepetitionPositionHistory);
    EXPECT_EQ(p.board.plyCount, before.plyCount);
}

TEST(Search, AbortKeepsTheLastCompletedIteration) {
    SearchedPosition p("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 0);
    std::vector<std::pair<Move, int>> completed;
    std::thread aborter;
    p.search.onIterationComplete.Add([&](int depth) {
        // The result is copied as each depth completes, so completed[i] belongs to depth i + 1 and
        // the last element is what an abort must leave standing.
        completed.push_back(p.search.GetSearchResult());
        // Depth 3 completes once, so the thread is assigned once; assigning to a std::thread that
        // is still joinable would terminate the program.
        if (depth == 3) {
            // Abort a little way into iteration 4, from another thread.
            aborter = std::thread([&search = p.search] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                search.EndSearch();
            });
        }
    });
    p.search.StartSearch();
    // The join comes before the checks because a failing ASSERT leaves the function at once, and
    // destroying a thread not yet joined terminates the program.
    aborter.join();
    // On a fast machine depth 4 or more may complete before the abort arrives, so the number of
    // depths has a lower bound and no exact value.
    ASSERT_GE(completed.size(), 3u);
    // The depth that was cut short doesn't count as reached.
    EXPECT_EQ(p.search.CurrentIterativeSearchDepth(), static_cast<int>(completed.size()));
    EXPECT_EQ(p.search.GetSearchResult(), completed.back());
}

// Raises the abort when the first capture is taken back, deep inside iteration 1, and keeps
// the table as it stood then.
class AbortAtFirstRestoredCapture : public CaptureTrays {
public:
    AbortAtFirstRestoredCapture(Search& search) : search(search) {}
    // It also serves as the mark that the abort has been raised: it is empty until then and filled
    // from that point on.
    std::vector<TranspositionTable::Entry> atAbort;
    void PieceCaptured(int, int, bool) override {}
    void PieceRestored(int, int, bool) override {
        // As the search unwinds it may take back more captures, and a second copy would hide
        // whatever was written since the first.
        if (!atAbort.empty()) return;
        // The abort comes before the copy, and both run inside the undo of a move, so any
        // difference found later was written after the abort.
        search.EndSearch();
        const TranspositionTable& table = search.Table();
        for (std::uint64_t i = 0; i < table.size; i++) atAbort.push_back(table.Slot(i));
    }

private:
    Search& search;
};

TEST(Search, StoresNothingInTheTableOnceAborted) {
    SearchedPosition p("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", 0);
    AbortAtFirstRestoredCapture aborter(p.search);
    p.board.ReportCapturesTo(&aborter);
    const TranspositionTable& table = p.search.Table();
    p.search.StartSearch();
    // The aborter is declared after the position and so destroyed before it; without this the
    // board would be left pointing to a dead object.
    p.board.ReportCapturesTo(nullptr);
    const std::vector<TranspositionTable::Entry>& atAbort = aborter.atAbort;
    // If no capture had been taken back there would be no abort and no copy, and the loop below
    // would read past the end of an empty vector.
    ASSERT_FALSE(atAbort.empty());
    for (std::uint64_t i = 0; i < table.size; i++) {
        ASSERT_EQ(table.Slot(i).key, atAbort[i].key) << "slot " << i << " was written after the abort";
        ASSERT_EQ(table.Slot(i).value, atAbort[i].value);
        ASSERT_EQ(table.Slot(i).move, atAbort[i].move);
    }
    EXPECT_TRUE(p.search.GetSearchResult().first.IsInvalid()) << "iteration 1 never completed";
    // After an abort this early GetSearchResult has no move, yet a root move can still be had
    // here. With no legal move at all, as in the mated and stalemated positions, this one is
    // invalid too.
    EXPECT_FALSE(p.search.BestOrderedRootMove().IsInvalid());
}

TEST(Search, AbortRequestedBeforeStartIsKeptOnlyWhenAsked) {
    SearchedPosition p(FenUtility::startFen, 3);
    p.search.EndSearch();
    p.search.StartSearch(Search::PendingAbort::Keep);
    EXPECT_EQ(p.search.Stats().numNodes, 0);
    EXPECT_TRUE(p.search.GetSearchResult().first.IsInvalid());

    p.search.EndSearch();
    // Called without an argument, StartSearch drops the abort requested just before, so the search
    // runs to its full depth of 3.
    p.search.StartSearch();
    EXPECT_EQ(p.search.CurrentIterativeSearchDepth(), 3);
}

TEST(Search, PrincipalVariationStartsWithTheBestMoveAndIsLegal) {
    SearchedPosition p("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", 4);
    p.search.StartSearch();
    const std::vector<Move> line = p.search.PrincipalVariation(10);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line[0], p.search.GetSearchResult().first);
    // The line is replayed on a copy, and each move must be legal in the position that the moves
    // before it have led to.
    Board replay = p.board;
    for (const Move move : line) {
        MoveGenerator generator;
        const MoveList legal = generator.GenerateMoves(replay);
        ASSERT_NE(std::find(legal.begin(), legal.end(), move), legal.end());
        replay.MakeMove(move, true);
    }
}

TEST(Score, MateScoreHelpers) {
    EXPECT_TRUE(Score::IsMateScore(99999));
    EXPECT_TRUE(Score::IsMateScore(-99001));
    // The limit itself is excluded: 99001, a mate in 999 plies, still counts as a mate, and 99000
    // doesn't.
    EXPECT_FALSE(Score::IsMateScore(99000));
    EXPECT_EQ(Score::NumPlyToMateFromScore(99997), 3);
    EXPECT_EQ(Score::NumPlyToMateFromScore(-99996), 4);
    struct Case {
        int score, movesToMate;
    };
    // Mating in n plies is (n + 1) / 2 moves; being mated counts negative, mated now is 0.
    for (const Case c :
         {Case{99999, 1}, Case{99997, 2}, Case{99996, 2}, Case{-99998, -1}, Case{-99996, -2}, Case{-100000, 0}}) {
        // The division drops the remainder: 99996 is four plies and 5 / 2 gives 2, -99998 is two
        // plies and 3 / 2 gives 1, negated to -1, and -100000 is no ply at all, so 1 / 2 gives 0.
        EXPECT_EQ(Score::MovesToMate(c.score), c.movesToMate) << c.score;
    }
}
