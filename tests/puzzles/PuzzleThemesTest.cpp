// Each detector on a small position made to show its tactic, and kept quiet on the others'.
#include "puzzles/PuzzleThemes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits on any run of whitespace. An empty text gives an empty list, so a case whose list of
// themes is empty simply checks nothing in that direction.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

TEST(PuzzleThemes, EachDetectorOnItsOwnTactic) {
    // The position is the one before the opponent's move, so the first move listed is the
    // opponent's and the solver answers with the second. Both theme lists are separated by spaces,
    // and a theme found but named in neither list passes unnoticed.
    struct Case {
        const char* what;
        const char* fen;
        const char* moves;
        const char* has;
        const char* lacks;
    };
    // The length themes count the solver's moves only. In the first case a8b8 is the opponent's,
    // then d2d8 and d1d8 are the solver's: two moves, so short and mateIn2. One solver's move
    // gives oneMove, and the three of the shut-in bishop give long. The two knight cases on e4
    // belong together: both uncover the rook's check, but only e4f6 checks with the knight as
    // well, so only there is doubleCheck wanted.
    const Case cases[] = {
        {"rook sacrifice, then mate on the back rank", "r5k1/5ppp/8/8/8/8/3R1PPP/3R2K1 b - - 0 1",
         "a8b8 d2d8 b8d8 d1d8", "mate mateIn2 backRankMate sacrifice short", "fork pin oneMove"},
        {"mate on the back rank at once", "6k1/p4ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1", "a7a6 d1d8",
         "mate mateIn1 backRankMate oneMove endgame rookEndgame", "sacrifice short"},
        {"a knight forks king and rook", "r3k3/7p/8/3N4/8/8/8/4K3 b - - 0 1", "h7h6 d5c7 e8d7 c7a8",
         "fork short endgame", "pin skewer mate hangingPiece discoveredAttack"},
        {"a rook skewers king and queen", "8/p7/8/1q1k4/8/8/8/6KR b - - 0 1", "a7a6 h1h5 d5d4 h5b5",
         "skewer short endgame queenRookEndgame", "fork pin"},
        {"a pinned knight is won by a pawn", "4k3/7p/2n5/8/B2P4/8/8/4K3 b - - 0 1", "h7h6 d4d5 h6h5 d5c6", "pin short",
         "trappedPiece fork"},
        {"a knight's move uncovers check", "4k3/7p/8/8/4N3/8/8/4R1K1 b - - 0 1", "h7h6 e4c5 e8f8 c5d7",
         "discoveredAttack", "doubleCheck"},
        {"knight and rook check at once", "4k3/7p/8/8/4N3/8/8/4R1K1 b - - 0 1", "h7h6 e4f6",
         "doubleCheck discoveredAttack oneMove", "mate"},
        {"a pawn promotes", "8/4P3/8/8/8/8/k7/6K1 b - - 0 1", "a2a3 e7e8q", "promotion oneMove pawnEndgame",
         "sacrifice"},
        {"a knight left alone is taken", "4k3/7p/8/3n4/8/8/3R4/4K3 b - - 0 1", "h7h6 d2d5", "hangingPiece oneMove",
         "fork pin"},
        {"a bishop that took a pawn is shut in", "4k3/8/4b3/8/8/8/PPP5/2K5 b - - 0 1", "e6a2 b2b3 e8d7 c1b2 d7c6 b2a2",
         "trappedPiece long bishopEndgame", "pin hangingPiece"},
        {"the queen steps away from a pawn", "6k1/2p5/8/8/3Q4/8/8/K7 b - - 0 1", "c7c5 d4d2",
         "defensiveMove oneMove queenEndgame", "hangingPiece"},
        {"a queen taken back is no hanging piece", "4k3/8/8/3q4/8/8/3Q4/4K3 w - - 0 1", "d2d5 d5d5", "",
         "hangingPiece defensiveMove"},
    };
    for (const Case& tactic : cases) {
        SCOPED_TRACE(tactic.what);
        const std::vector<std::string> themes = PuzzleThemes::Find(tactic.fen, Words(tactic.moves));
        // Gathers all the themes found into one text, used only in the message for a missing
        // theme.
        std::string found;
        for (const std::string& theme : themes) found += theme + " ";
        // The checks here do not stop the test, so one run reports every missing and unexpected
        // theme of every case.
        for (const std::string& theme : Words(tactic.has)) {
            EXPECT_NE(std::find(themes.begin(), themes.end(), theme), themes.end())
                << "missing " << theme << " in " << found;
        }
        // Guards against a detector that answers too readily: without this half, one that reported
        // its theme for every position would pass.
        for (const std::string& theme : Words(tactic.lacks)) {
            EXPECT_EQ(std::find(themes.begin(), themes.end(), theme), themes.end()) << "unexpected " << theme;
        }
    }
}

TEST(PuzzleThemes, EndgameByMaterial) {
    // Counted on the position the solver starts from: two rooks and a minor piece a side is
    // still an endgame, a queen and a rook a side is not.
    const auto has = [](const char* fen, const char* moves, const std::string& theme) {
        // Takes the theme as a parameter so that the general endgame theme and the ones named
        // after the pieces left go through the same check.
        const std::vector<std::string> themes = PuzzleThemes::Find(fen, Words(moves));
        return std::find(themes.begin(), themes.end(), theme) != themes.end();
    };
    // Both moves are quiet pawn moves, so the pieces counted are the ones in the position as
    // written: two rooks and a bishop a side.
    EXPECT_TRUE(has("1rr1b1k1/5ppp/8/8/8/8/5PPP/1RR1B1K1 b - - 0 1", "h7h6 h2h3", "endgame"));
    EXPECT_FALSE(has("1rq3k1/5ppp/8/8/8/8/5PPP/1RQ3K1 b - - 0 1", "h7h6 h2h3", "endgame"));
    // With only kings and pawns left the theme is the pawn ending; one knight a side in the next
    // line makes it the knight ending.
    EXPECT_TRUE(has("6k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", "h7h6 h2h3", "pawnEndgame"));
    EXPECT_TRUE(has("1n4k1/5ppp/8/8/8/8/5PPP/1N4K1 b - - 0 1", "h7h6 h2h3", "knightEndgame"));
}

}  // namespace
