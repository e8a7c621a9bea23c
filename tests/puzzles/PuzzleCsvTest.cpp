// Lines of the public puzzle layout: what is read from them, what is written back, and the
// lines refused with the kind of fault (a line that does not read, or an illegal move).
#include "puzzles/PuzzleCsv.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A puzzle as the public database writes one (a back-rank mate in two after a rook move).
constexpr const char* backRank =
    "q0Ab1,r5k1/5ppp/8/8/8/8/3R1PPP/3R2K1 b - - 0 1,a8b8 d2d8 b8d8 d1d8,1123,76,92,1450,"
    "backRankMate mate mateIn2 short,https://example.org/game/1#12,Kings_Pawn_Game Kings_Pawn_Game_Other";

TEST(PuzzleCsv, ReadsEveryColumn) {
    const Puzzle puzzle = PuzzleCsv::Read(backRank);
    EXPECT_EQ(puzzle.id, "q0Ab1");
    EXPECT_EQ(puzzle.fen, "r5k1/5ppp/8/8/8/8/3R1PPP/3R2K1 b - - 0 1");
    EXPECT_EQ(puzzle.moves, (std::vector<std::string>{"a8b8", "d2d8", "b8d8", "d1d8"}));
    EXPECT_EQ(puzzle.SolverMoves(), 2);
    EXPECT_EQ(puzzle.rating, 1123);
    EXPECT_EQ(puzzle.ratingDeviation, 76);
    EXPECT_EQ(puzzle.popularity, 92);
    EXPECT_EQ(puzzle.plays, 1450);
    EXPECT_EQ(puzzle.themes, (std::vector<std::string>{"backRankMate", "mate", "mateIn2", "short"}));
    EXPECT_TRUE(puzzle.HasTheme("mateIn2"));
    EXPECT_FALSE(puzzle.HasTheme("fork"));
    EXPECT_EQ(puzzle.gameUrl, "https://example.org/game/1#12");
    EXPECT_EQ(puzzle.openingTags, (std::vector<std::string>{"Kings_Pawn_Game", "Kings_Pawn_Game_Other"}));
    EXPECT_EQ(PuzzleCsv::Line(puzzle), backRank);
}

TEST(PuzzleCsv, QuotedColumnsAndOlderFiles) {
    // A column in quotes may hold a comma and a doubled quote; older copies of the database
    // have no OpeningTags column; Windows line endings are the importer's to strip.
    const Puzzle quoted = PuzzleCsv::Read(
        "\"x1\",6k1/2p5/8/8/3Q4/8/8/K7 b - - 0 1,c7c5 d4d2,900,80,0,0,,\"https://example.org/?a=1,b=\"\"2\"\"\",");
    EXPECT_EQ(quoted.id, "x1");
    EXPECT_EQ(quoted.gameUrl, "https://example.org/?a=1,b=\"2\"");
    EXPECT_TRUE(quoted.themes.empty());
    EXPECT_EQ(PuzzleCsv::Read(PuzzleCsv::Line(quoted)), quoted);

    const Puzzle older = PuzzleCsv::Read("x2,6k1/2p5/8/8/3Q4/8/8/K7 b - - 0 1,c7c5 d4d2,900,80,-3,12,defensiveMove,");
    EXPECT_TRUE(older.openingTags.empty());
    EXPECT_EQ(older.popularity, -3);

    EXPECT_TRUE(PuzzleCsv::IsHeader(PuzzleCsv::header));
    EXPECT_FALSE(PuzzleCsv::IsHeader(backRank));
}

TEST(PuzzleCsv, RefusesLinesThatCannotBePuzzles) {
    const std::string fen = "6k1/2p5/8/8/3Q4/8/8/K7 b - - 0 1";
    struct Case {
        std::string line;
        bool illegalMove;
        std::string said;  // part of the message
    };
    const std::vector<Case> cases = {
        {"x," + fen + ",c7c5 d4d2,900,80,0,0", false, "10 columns"},
        {"x," + fen + ",c7c5 d4d2,900,80,0,0,,,,", false, "10 columns"},
        {"x/y," + fen + ",c7c5 d4d2,900,80,0,0,,,", false, "PuzzleId"},
        {",6k1/2p5/8/8/3Q4/8/8/K7 b - - 0 1,c7c5 d4d2,900,80,0,0,,,", false, "PuzzleId"},
        {"x,7k/2p5/8/8/3Q4/8/8 b - - 0 1,c7c5 d4d2,900,80,0,0,,,", false, "FEN"},
        {"x,8/2p5/8/8/3Q4/8/8/K7 b - - 0 1,c7c5 d4d2,900,80,0,0,,,", false, "no king"},
        {"x," + fen + ",c7c5,900,80,0,0,,,", false, "even number"},
        {"x," + fen + ",c7c5 d4d2 h8g8,900,80,0,0,,,", false, "even number"},
        {"x," + fen + ",,900,80,0,0,,,", false, "even number"},
        {"x," + fen + ",c7c5 Qd2,900,80,0,0,,,", false, "long algebraic"},
        {"x," + fen + ",c7c5 d4d2x,900,80,0,0,,,", false, "long algebraic"},
        {"x," + fen + ",c7c4 d4d5,900,80,0,0,,,", true, "move 1 'c7c4'"},
        {"x," + fen + ",c7c5 d4d9,900,80,0,0,,,", false, "long algebraic"},
        {"x," + fen + ",c7c5 d4e6,900,80,0,0,,,", true, "move 2 'd4e6'"},
        {"x," + fen + ",d4d2 c7c5,900,80,0,0,,,", true, "move 1"},  // white's move with black to move
        {"x," + fen + ",c7c5 d4d2,high,80,0,0,,,", false, "Rating"},
        {"x," + fen + ",c7c5 d4d2,4001,80,0,0,,,", false, "Rating"},
        {"x," + fen + ",c7c5 d4d2,900,-1,0,0,,,", false, "RatingDeviation"},
        {"x," + fen + ",c7c5 d4d2,900,80,101,0,,,", false, "Popularity"},
        {"x," + fen + ",c7c5 d4d2,900,80,0,99999999999,,,", false, "NbPlays"},
        {"x," + fen + ",c7c5 d4d2,900,80,0,0,fork;pin,,", false, "Themes"},
        {"x," + fen + ",c7c5 d4d2,900,80,0,0,,a\tb,", false, "control character"},
        {"x," + fen + ",c7c5 d4d2,900,80,0,0,,,Sicilian<Defense>", false, "OpeningTags"},
        {"x," + fen + ",c7c5 d4d2,900,80,0,0,,\"https://example.org,", false, "not closed"},
        {"x," + fen + ",c7c5 d4d2,900,80,0,0,," + std::string(2000, 'u') + ",", false, "longer than"},
    };
    for (const Case& fault : cases) {
        try {
            PuzzleCsv::Read(fault.line);
            ADD_FAILURE() << "read: " << fault.line.substr(0, 120);
        } catch (const PuzzleCsv::LineError& error) {
            EXPECT_EQ(error.illegalMove, fault.illegalMove) << fault.line.substr(0, 120) << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(fault.said), std::string::npos)
                << fault.line.substr(0, 120) << ": " << error.what();
        }
    }
}

}  // namespace
