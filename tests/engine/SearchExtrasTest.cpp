// The search's extras, each on its own and all together, on positions where they must find
// the move: tactics every one of them has to keep finding, a null move that must not be
// tried in a pawn ending (zugzwang), a check extension that sees a mate one ply beyond the
// depth, a repetition on the searched line, the weaker levels' choice among near-best moves,
// and a table sized in megabytes.
#include "ChessHelpers.h"
#include "engine/AISettings.h"
#include "engine/Search.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

using testing_support::BoardFromFen;
using testing_support::FindMove;

namespace {

using TurnOn = std::function<void(AISettings&)>;

struct Extra {
    const char* name;
    TurnOn turnOn;
};

void EveryExtra(AISettings& s) {
    s.usePrincipalVariationSearch = s.useAspirationWindows = s.useNullMovePruning = s.useLateMoveReductions = true;
    s.useKillerMoves = s.useHistoryHeuristic = s.useCheckExtensions = s.useStaticExchange = true;
    s.detectRepetitionsInSearch = s.useFutilityPruning = s.useTaperedEvaluation = true;
    s.useCounterMoves = s.useAdaptiveNullMove = s.useQuiescenceTable = s.useTwoTierTable = true;
    s.useContinuationHistory = s.useSingularExtensions = true;
}

const Extra extras[] = {
    {"none", [](AISettings&) {}},
    {"principal-variation search", [](AISettings& s) { s.usePrincipalVariationSearch = true; }},
    {"aspiration windows", [](AISettings& s) { s.useAspirationWindows = true; }},
    {"null moves", [](AISettings& s) { s.useNullMovePruning = true; }},
    {"late-move reductions", [](AISettings& s) { s.useLateMoveReductions = true; }},
    {"killer moves", [](AISettings& s) { s.useKillerMoves = true; }},
    {"history", [](AISettings& s) { s.useHistoryHeuristic = true; }},
    {"check extensions", [](AISettings& s) { s.useCheckExtensions = true; }},
    {"static exchange", [](AISettings& s) { s.useStaticExchange = true; }},
    {"repetitions on the line", [](AISettings& s) { s.detectRepetitionsInSearch = true; }},
    {"futility pruning", [](AISettings& s) { s.useFutilityPruning = true; }},
    {"tapered evaluation", [](AISettings& s) { s.useTaperedEvaluation = true; }},
    {"counter moves", [](AISettings& s) { s.useCounterMoves = s.useKillerMoves = true; }},
    {"adaptive null moves", [](AISettings& s) { s.useAdaptiveNullMove = s.useNullMovePruning = true; }},
    {"quiescence table", [](AISettings& s) { s.useQuiescenceTable = true; }},
    {"two-tier table", [](AISettings& s) { s.useTwoTierTable = true; }},
    {"continuation history", [](AISettings& s) { s.useContinuationHistory = s.useHistoryHeuristic = true; }},
    {"singular extensions", [](AISettings& s) { s.useSingularExtensions = true; }},
    {"all of them", EveryExtra},
};

struct Result {
    Move move;
    int eval = 0;
};

Result SearchTo(const std::string& fen, int depth, const TurnOn& turnOn) {
    Board board = BoardFromFen(fen);
    AISettings settings;
    settings.useIterativeDeepening = true;
    settings.useTranspositionTable = true;
    settings.useFixedDepthSearch = true;
    settings.useThreading = true;  // no statistics in the log
    settings.depth = depth;
    turnOn(settings);
    Search search(board, settings);
    search.StartSearch();
    const auto [move, eval] = search.GetSearchResult();
    return {move, eval};
}

std::string Name(const std::string& fen, Move move) {
    Board board = BoardFromFen(fen);
    return move.IsInvalid() ? "none" : testing_support::WriteSan(board, move);
}

}  // namespace

TEST(SearchExtras, EachKeepsFindingTheTactics) {
    struct Tactic {
        const char* fen;
        const char* move;
        int depth;
        const char* what;
    };
    const Tactic tactics[] = {
        {"5r1k/6pp/7N/3Q4/8/8/6PP/6K1 w - - 0 1", "d5g8", 4, "the queen sacrifice before the smothered mate"},
        {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "f6f7", 4, "the quiet king move before the rook's mate (Rg7 stalemates)"},
        {"6k1/3q1p1p/8/8/4N3/8/5PPP/6K1 w - - 0 1", "e4f6", 4, "the knight fork of king and queen"},
        {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", "h5f7", 3, "the scholar's mate"},
        {"4q3/8/8/4k3/8/8/8/R5K1 w - - 0 1", "a1e1", 4, "the rook's check that skewers king and queen"},
        {"1r4k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", "b8b1", 3, "the back-rank mate"},
    };
    for (const Tactic& tactic : tactics) {
        Board board = BoardFromFen(tactic.fen);
        const Move expected = FindMove(board, tactic.move);
        for (const Extra& extra : extras) {
            const Result result = SearchTo(tactic.fen, tactic.depth, extra.turnOn);
            EXPECT_EQ(result.move, expected) << extra.name << " misses " << tactic.what << ": played "
                                             << Name(tactic.fen, result.move) << " in " << tactic.fen;
        }
    }
}

TEST(SearchExtras, ALateMoveThatBeatsAlphaWhenReducedIsSearchedAgainAtFullDepth) {
    // From the game's own self-play; stockfish at depth 20 scores each expected move at least
    // three pawns better than the one a reduced search without the second look plays.
    struct Case {
        const char* fen;
        const char* move;
        int depth;
    };
    const Case cases[] = {
        {"3r1r2/p1k3pp/1p6/1Rp1pb2/2P5/P1PBP3/2K3PP/7R w - - 0 22", "d3f5", 6},
        {"3r1r2/p1k3pp/1p6/1Rp1pb2/2P5/P1PBP3/2K3PP/7R w - - 0 22", "d3f5", 7},
        {"8/R5pk/8/P1Pb4/3K3p/8/7P/8 b - - 1 46", "d5f3", 5},
        {"8/R5pk/8/P1Pb4/3K3p/8/7P/8 b - - 1 46", "d5f3", 6},
    };
    for (const Case& c : cases) {
        const Result result = SearchTo(c.fen, c.depth, [](AISettings& s) { s.useLateMoveReductions = true; });
        Board board = BoardFromFen(c.fen);
        EXPECT_EQ(result.move, FindMove(board, c.move))
            << c.fen << " at depth " << c.depth << ": played " << Name(c.fen, result.move);
    }
}

TEST(SearchExtras, ACheckExtensionSeesAMateOnePlyBeyondTheDepth) {
    // Qg8+ Rxg8 Nf7#: three plies. At depth 2 the plain search stops after Rxg8 and sees a
    // queen lost; extended through the check, the reply is searched one ply deeper and the
    // mate found at the horizon, where a side in check may not stand pat.
    const char* smothered = "5r1k/6pp/7N/3Q4/8/8/6PP/6K1 w - - 0 1";
    const Result extended = SearchTo(smothered, 2, [](AISettings& s) { s.useCheckExtensions = true; });
    EXPECT_EQ(Name(smothered, extended.move), "Qg8+");
    EXPECT_EQ(extended.eval, Score::immediateMateScore - 3);
    const Result plain = SearchTo(smothered, 2, [](AISettings&) {});
    EXPECT_FALSE(Score::IsMateScore(plain.eval));
}

TEST(SearchExtras, NoNullMoveIsTriedInAPawnEnding) {
    // Both from the game's own self-play: passing would be the best "move" in these pawn
    // endings (zugzwang), so a null move there would prove far too much. Stockfish at depth 20
    // scores the expected moves as a draw and the ones a null move leads to as lost.
    struct Case {
        const char* fen;
        const char* move;
        int depth;
    };
    const Case cases[] = {
        {"8/8/8/3k2p1/6P1/2K4P/8/8 b - - 1 83", "d5e5", 9},
        {"8/8/1p4k1/p3K3/1P6/8/8/8 w - - 0 82", "b4a5", 10},
    };
    for (const Case& c : cases) {
        const Result result = SearchTo(c.fen, c.depth, [](AISettings& s) { s.useNullMovePruning = true; });
        Board board = BoardFromFen(c.fen);
        EXPECT_EQ(result.move, FindMove(board, c.move)) << c.fen << ": played " << Name(c.fen, result.move);
    }
}

TEST(SearchExtras, ARepetitionOnTheSearchedLineIsADraw) {
    // White, a rook down, has the perpetual check Kf2 leads to (stockfish: 0.00); the game's
    // own history holds no repetition, so only the line's own positions can show it.
    const char* perpetual = "Q7/pp2kpp1/8/8/1n3q2/1B3PK1/PPP3P1/2b4R w - - 6 28";
    const Result result = SearchTo(perpetual, 8, [](AISettings& s) { s.detectRepetitionsInSearch = true; });
    EXPECT_EQ(Name(perpetual, result.move), "Kf2");
    EXPECT_EQ(result.eval, 0);
}

TEST(SearchExtras, TheChoiceAmongNearBestMovesStaysWithinItsMargin) {
    // Black must save the attacked queen: every queen move but those into an attack is within
    // a pawn of the best; everything else loses the queen.
    const char* queenAttacked = "rnb1kbnr/pppp1ppp/8/4p1q1/3PP3/2N5/PPP2PPP/R1BQKBNR b KQkq - 0 3";
    Board board = BoardFromFen(queenAttacked);
    AISettings settings;
    settings.useIterativeDeepening = true;
    settings.useTranspositionTable = true;
    settings.useFixedDepthSearch = true;
    settings.useThreading = true;
    settings.depth = 3;
    settings.moveChoiceMargin = 80;
    settings.moveChoiceSpread = 40;
    Search search(board, settings);
    std::set<std::uint16_t> chosen;
    for (std::uint32_t seed = 1; seed <= 24; seed++) {
        search.SeedMoveChoice(seed);
        search.StartSearch();
        const Move move = search.GetSearchResult().first;
        ASSERT_EQ(Piece::PieceType(board.Square[move.StartSquare()]), Piece::Queen) << Name(queenAttacked, move);
        int best = Score::negativeInfinity, mine = 0;
        for (const ScoredMove& scored : search.RootScores()) {
            best = std::max(best, scored.score);
            if (scored.move == move) mine = scored.score;
        }
        EXPECT_LT(best - mine, settings.moveChoiceMargin) << Name(queenAttacked, move);
        chosen.insert(move.Value());
    }
    EXPECT_GT(chosen.size(), 1u) << "the choice varies";
}

TEST(SearchExtras, TheTableIsSizedInMegabytes) {
    AISettings settings;
    EXPECT_EQ(settings.TranspositionTableEntries(), 64000u);
    settings.transpositionTableMegabytes = 16;
    EXPECT_EQ(settings.TranspositionTableEntries(), 16u * 1024 * 1024 / TranspositionTable::Entry::GetSize());
    Board board = BoardFromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    Search search(board, settings);
    EXPECT_EQ(search.Table().size, 16u * 1024 * 1024 / 16);
}
