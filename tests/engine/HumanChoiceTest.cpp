// The weak levels' way of erring: on a move of hope chess the level grabs a defended pawn
// with its queen, looking at the capture only; looking at the captures that follow, it never
// does, and it takes a mate at once whenever it sees one. What looks natural to a new player
// (NaturalMoves) is liked over aimless moves.
#include "ChessHelpers.h"
#include "engine/AISettings.h"
#include "engine/NaturalMoves.h"
#include "engine/Search.h"

#include <gtest/gtest.h>
#include <string>

using testing_support::BoardFromFen;
using testing_support::FindMove;

namespace {

// How often, of `searches` seeded searches, the level plays `move`.
int TimesPlayed(const std::string& fen, const std::string& move, int hopeChess, int capturesOnly, int searches) {
    AISettings settings;
    settings.useIterativeDeepening = settings.useFixedDepthSearch = settings.useTranspositionTable = true;
    settings.useTaperedEvaluation = settings.useStaticExchange = true;
    settings.depth = 2;
    settings.moveChoiceMargin = 400;
    settings.hopeChessPercent = hopeChess;
    settings.capturesOnlyPercent = capturesOnly;
    settings.humanChoiceSpread = 5;
    int played = 0;
    for (int seed = 1; seed <= searches; seed++) {
        Board board = BoardFromFen(fen);
        const Move wanted = FindMove(board, move);
        Search search(board, settings, 1 << 12);
        search.SeedMoveChoice(static_cast<std::uint32_t>(seed));
        search.StartSearch();
        played += search.GetSearchResult().first == wanted;
    }
    return played;
}

}  // namespace

TEST(HumanChoice, HopeChessGrabsADefendedPawnThatCountingLeavesAlone) {
    // Qxe5+ takes a pawn with check, and the d-pawn takes the queen back.
    const std::string fen = "4k3/8/3p4/4p3/8/8/4Q3/4K3 w - - 0 1";
    EXPECT_EQ(TimesPlayed(fen, "e2e5", 100, 0, 10), 10);
    EXPECT_EQ(TimesPlayed(fen, "e2e5", 0, 100, 10), 0);
    EXPECT_EQ(TimesPlayed(fen, "e2e5", 0, 0, 10), 0);
}

TEST(HumanChoice, AMateAtOnceIsTakenWhenTheCapturesAreLookedAt) {
    EXPECT_EQ(TimesPlayed("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", "a1a8", 0, 100, 10), 10);
}

TEST(NaturalMoves, DevelopmentAndCapturesOverAimlessMoves) {
    struct Case {
        const char* fen;
        const char* liked;
        const char* disliked;
    };
    const Case cases[] = {
        // A knight to the centre, not to the rim; a centre pawn, not a rook's pawn.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1f3", "g1h3"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", "a2a4"},
        // The rook stays home while the pieces do; castling beats a king's walk.
        {"rnbqkbnr/pppppppp/8/8/P7/8/1PPPPPPP/RNBQKBNR w KQkq - 0 1", "b1c3", "a1a3"},
        {"r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", "e1g1", "e1f1"},
        // A capture over a quiet move; a developed bishop is not sent home.
        {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2", "e4d5", "d2d3"},
        {"rnbqkbnr/pppp1ppp/8/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq - 2 3", "g1f3", "c4f1"},
    };
    for (const Case& c : cases) {
        Board board = BoardFromFen(c.fen);
        EXPECT_GT(NaturalMoves::Bonus(board, FindMove(board, c.liked)),
                  NaturalMoves::Bonus(board, FindMove(board, c.disliked)))
            << c.fen << ": " << c.liked << " over " << c.disliked;
        EXPECT_EQ(board.ZobristKey, BoardFromFen(c.fen).ZobristKey) << "the board is left as it was";
    }
}
