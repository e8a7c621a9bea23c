// Splitting collections into games: tags, the bare movetext, and the encodings and habits of
// files written by other programs.
#include "ChessHelpers.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "notation/PGNCollectionReader.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One PGNGame is filled again by each call to Next and copied into the list. Tags left over from
// the game before would therefore show up in the tests that count or compare tags.
std::vector<PGNGame> ReadAll(const std::string& text) {
    PGNCollectionReader reader(text);
    std::vector<PGNGame> games;
    PGNGame game;
    while (reader.Next(game)) {
        games.push_back(game);
    }
    return games;
}

// Gives one entry per game, in file order. A text without games gives an empty list, which is not
// the same as a list holding one empty line; the cases below rely on that difference.
std::vector<std::string> BareLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const PGNGame& game : ReadAll(text)) {
        lines.push_back(game.BareMoveText());
    }
    return lines;
}

struct MovetextCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters
    // and digits.
    const char* name;
    const char* text;
    std::vector<std::string> lines;
};

class BareMovetext : public testing::TestWithParam<MovetextCase> {};

// Bare movetext is the moves and the result with single spaces between them. Numbers, comments,
// variations, glyphs and marks such as "!?" are removed even when glued to a move: "12...Nd4"
// gives "Nd4" and "Nf3$14" gives "Nf3".
TEST_P(BareMovetext, IsWhatTheGamesHold) { EXPECT_EQ(BareLines(GetParam().text), GetParam().lines); }

// Games are split in two ways here: by tags that follow movetext, even when no result was given,
// and by a result token, even when the next game follows on the same line without tags.
INSTANTIATE_TEST_SUITE_P(
    PGNCollectionReader, BareMovetext,
    testing::Values(
        MovetextCase{"TwoGamesWithTags",
                     "[Event \"a\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Qh5 1-0\n\n[Event \"b\"]\n\n1. d4 d5 *\n",
                     {"e4 e5 Qh5 1-0", "d4 d5 *"}},
        MovetextCase{"LastGameWithoutNewLine", "[Event \"a\"]\n1. e4 e5\n[Event \"b\"]\n1. c4", {"e4 e5", "c4"}},
        MovetextCase{"NumbersGluedAndApart", "1.e4 e5 2. Nf3 2...Nc6 3.Bb5 a6 12...Nd4", {"e4 e5 Nf3 Nc6 Bb5 a6 Nd4"}},
        MovetextCase{"DoubledSpaces", "1.  e4   1...  e5    2. Nf3", {"e4 e5 Nf3"}},
        MovetextCase{"MovetextOverLines", "1. e4 e5 2. Nf3\nNc6 3. Bb5\n\n", {"e4 e5 Nf3 Nc6 Bb5"}},
        MovetextCase{"BraceComments", "1. e4 {the king's pawn} e5 {a comment\nover two lines} 2. Nf3", {"e4 e5 Nf3"}},
        MovetextCase{"ClockCommentsOnEveryMove",
                     "1. e4 { [%clk 0:03:00] } 1... e5 { [%clk 0:02:59] }\n2. Nf3 {\n[%clk 0:02:58] } 2... Nc6 *",
                     {"e4 e5 Nf3 Nc6 *"}},
        MovetextCase{"LineComments", "1. e4 ; best by test\ne5 2. Nf3;no space\nNc6", {"e4 e5 Nf3 Nc6"}},
        MovetextCase{"NestedVariations",
                     "1. e4 e5 (1... c5 2. Nf3 (2. c3 d5) d6 {side line}) 2. Nf3 (2. f4) Nc6",
                     {"e4 e5 Nf3 Nc6"}},
        MovetextCase{"VariationOverLines", "1. e4 (1. d4 d5\n2. c4) 1... e5", {"e4 e5"}},
        MovetextCase{"Glyphs", "1. e4 $1 e5 $2 2. Nf3$14 Nc6 $146", {"e4 e5 Nf3 Nc6"}},
        MovetextCase{"MoveMarks", "1. e4! e5? 2. Nf3!! Nc6?? 3. Bb5!? a6?! 4. Ba4 !", {"e4 e5 Nf3 Nc6 Bb5 a6 Ba4"}},
        MovetextCase{"ResultsKept", "1. e4 1/2-1/2", {"e4 1/2-1/2"}},
        MovetextCase{
            "ResultEndsAGameWithoutTags", "1. e4 e5 1-0\n1. d4 d5 0-1 1. c4 *", {"e4 e5 1-0", "d4 d5 0-1", "c4 *"}},
        MovetextCase{"EscapeLines", "% written by a program\n1. e4 e5", {"e4 e5"}}, MovetextCase{"EmptyText", "", {}}),
    [](const testing::TestParamInfo<MovetextCase>& info) { return std::string(info.param.name); });

TEST(PGNCollectionReader, ReadsTagPairs) {
    const auto games =
        ReadAll("[Event \"Club \\\"open\\\"\"]\n[White \"Smith, J.\"]\n[Black \"C:\\\\x\"]\n\n1. e4 *\n");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].tags,
              (std::vector<PGNGame::Tag>{{"Event", "Club \"open\""}, {"White", "Smith, J."}, {"Black", "C:\\x"}}));
    EXPECT_EQ(games[0].TagValue("White"), "Smith, J.");
    // A tag the game does not have reads as empty text, not as an error.
    EXPECT_EQ(games[0].TagValue("Site"), "");
}

// A blank line inside the tag section must not end the game: every later game would be lost.
TEST(PGNCollectionReader, BlankLinesInsideTagsKeepOneGame) {
    const auto games =
        ReadAll("[Event \"a\"]\n\n[Site \"b\"]\n\n\n[Round \"1\"]\n\n1. e4 e5\n\n[Event \"c\"]\n\n1. d4\n");
    ASSERT_EQ(games.size(), 2u);
    // All three tags belong to the first game. The Event tag further down starts a new one only
    // because moves have come in between.
    EXPECT_EQ(games[0].tags.size(), 3u);
    EXPECT_EQ(games[0].BareMoveText(), "e4 e5");
    EXPECT_EQ(games[1].BareMoveText(), "d4");
}

TEST(PGNCollectionReader, AGameWithoutMovesIsKeptButHasNone) {
    const auto games = ReadAll("[Event \"empty\"]\n\n[Event \"comment only\"]\n{no moves}\n[Event \"next\"]\n1. e4\n");
    // Two games and not three: the first two Event tags have nothing but a blank line between
    // them, so they fall into one game. The comment does count as movetext, which is why the third
    // Event tag starts a new game.
    ASSERT_EQ(games.size(), 2u);
    EXPECT_FALSE(games[0].HasMoves());
    EXPECT_TRUE(games[1].HasMoves());
    EXPECT_EQ(games[1].TagValue("Event"), "next");
}

TEST(PGNCollectionReader, ByteOrderMarkWindowsLinesAndLatin1Names) {
    // The "e" after \xB1 is written as \x65 because a hex escape takes in every hex digit that
    // follows, and a plain "e" would be read as part of it.
    const std::string text =
        "\xEF\xBB\xBF[Event \"Open\"]\r\n[White \"M\xFCller, J\xF6rg\"]\r\n[Black \"Ca\xC3\xB1\x65te\"]\r\n\r\n"
        "1. e4 e5\r\n2. Nf3 1-0\r\n";
    const auto games = ReadAll(text);
    ASSERT_EQ(games.size(), 1u);
    // The tag is only recognised if the byte order mark in front of its bracket has been skipped.
    EXPECT_EQ(games[0].TagValue("Event"), "Open");
    // The single byte FC is no valid UTF-8 and becomes the pair C3 BC. The Black name in the same
    // text is valid UTF-8 and stays, so one encoding is not chosen for the text as a whole.
    EXPECT_EQ(games[0].TagValue("White"), "M\xC3\xBCller, J\xC3\xB6rg");  // Latin-1 read as such
    EXPECT_EQ(games[0].TagValue("Black"), "Ca\xC3\xB1\x65te");            // already UTF-8, kept
    // A carriage return left at a line end would show up here, attached to e5 or to the result.
    EXPECT_EQ(games[0].BareMoveText(), "e4 e5 Nf3 1-0");
}

// Inside a comment a line that looks like a tag pair is text of the comment, so the game
// keeps its moves; a comment or variation left open is reported on its game, since the moves
// after it are lost. A variation still open at the next game's tags ends there.
TEST(PGNCollectionReader, TagPairsStartAGameOnlyOutsideComments) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> lines;
        // Runs parallel to `lines`, one entry per game, with an empty text for a game that has no
        // problem.
        std::vector<std::string> problems;
    };
    // An open comment swallows the rest of the text, so the second case yields one game and 1. d4
    // is lost. An open variation stops at the next tags, so the third case still yields both games
    // and its message names both lines. A lone "{" yields a game with no moves, which gives the
    // problem a place to be reported.
    const Case cases[] = {
        {"TagLineInAComment",
         "[Event \"a\"]\n1. e4 {quoting\n[Event \"b\"]\nin a comment} e5 2. Nf3 *\n[Event \"c\"]\n1. d4 *\n",
         {"e4 e5 Nf3 *", "d4 *"},
         {"", ""}},
        {"CommentNeverClosed",
         "[Event \"a\"]\n1. e4 {never closed\n[Event \"b\"]\n1. d4 *\n",
         {"e4"},
         {"comment opened on line 2 is not closed by the end of the text"}},
        {"VariationOpenAtTheNextTags",
         "[Event \"a\"]\n1. d4 (1. c4\n[Event \"b\"]\n1. c4 *\n",
         {"d4", "c4 *"},
         {"variation opened on line 2 is not closed before the next game's tags on line 3", ""}},
        {"VariationNeverClosed",
         "1. e4 e5 2. Nf3 (2. f4 exf4\n3. Nf3",
         {"e4 e5 Nf3"},
         {"variation opened on line 1 is not closed by the end of the text"}},
        {"EmptyGameWithAnOpenComment", "{", {""}, {"comment opened on line 1 is not closed by the end of the text"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines, problems;
        for (const PGNGame& game : ReadAll(c.text)) {
            lines.push_back(game.BareMoveText());
            problems.push_back(game.problem);
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(problems, c.problems) << c.name;
    }
}

TEST(PGNCollectionReader, MovetextOnTheLineOfATagPair) {
    // Movetext may follow the last tag with or without a space, and several tags may share a line.
    const auto games = ReadAll("[Event \"a\"] [Result \"1-0\"] 1. e4 e5 2. Qh5 1-0\n[Event \"b\"]1. d4 *\n");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].tags.size(), 2u);
    EXPECT_EQ(games[0].BareMoveText(), "e4 e5 Qh5 1-0");
    EXPECT_EQ(games[1].BareMoveText(), "d4 *");
}

// A tag broken over two lines (or any line that starts like tags and does not read) begins a
// game whose start cannot be known: asking for it says which line, and the games around it
// stay apart.
TEST(PGNCollectionReader, ALineOfTagsThatDoesNotReadLeavesTheGameWithoutAStart) {
    const auto games = ReadAll(
        "[Event \"a\"]\n1. e4 e5\n"
        "[FEN \"4k3/8/8/8/8/8/8/R3K3\n"
        "w Q - 0 1\"] 1. O-O-O+ Kf7 *\n"
        "[Event \"c\"] [Site \"half\n"
        "1. d4 *\n"
        "[Event \"d\"]\n1. c4 *\n");
    ASSERT_EQ(games.size(), 4u);
    EXPECT_EQ(games[0].BareMoveText(), "e4 e5");
    EXPECT_EQ(games[3].BareMoveText(), "c4 *");
    EXPECT_NO_THROW(games[0].StartPosition());
    // The rows refer to elements of `games`, so that list must outlive them and must not change
    // its size in the meantime.
    const struct {
        const PGNGame& game;
        const char* message;
    } broken[] = {
        {games[1], "the tags on line 3 do not read as [Name \"value\"]: [FEN \"4k3/8/8/8/8/8/8/R3K3"},
        {games[2], "the tags on line 5 do not read as [Name \"value\"]: [Site \"half"},
    };
    for (const auto& b : broken) {
        try {
            b.game.StartPosition();
            ADD_FAILURE() << "no error for " << b.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
    EXPECT_EQ(games[2].TagValue("Event"), "c") << "the tags before the broken one are kept";
}

TEST(PGNCollectionReader, StartPositionFromTheFenTag) {
    const auto games = ReadAll(
        "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 30\"]\n30... Kd7 *\n"
        "[Event \"plain\"]\n1. e4 *\n"
        "[SetUp \"1\"]\n1. e4 *\n"
        "[FEN \"4k3/8/8/8/8/8/4P3/4K3 x - - 0 30\"]\n1. e4 *\n");
    ASSERT_EQ(games.size(), 4u);
    const Board setUp = games[0].StartPosition();
    EXPECT_FALSE(setUp.WhiteToMove);
    // Plies count from the start of move 1: 29 full moves before move 30 make 58, and Black to
    // move adds one.
    EXPECT_EQ(setUp.plyCount, 59);
    // Squares are numbered from a1 along the ranks, so e2 is 1 * 8 + 4 = 12.
    EXPECT_EQ(setUp.Square[12], Piece::Pawn | Piece::White);
    EXPECT_EQ(games[1].StartPosition().ZobristKey, testing_support::BoardFromFen(FenUtility::startFen).ZobristKey);
    // The inner catch checks the message and throws the same error on, so that EXPECT_THROW sees
    // its type and also fails if nothing was thrown.
    EXPECT_THROW(
        {
            try {
                games[2].StartPosition();
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "tag SetUp \"1\" without a FEN tag");
                throw;
            }
        },
        std::invalid_argument);
    try {
        games[3].StartPosition();
        ADD_FAILURE() << "no error for a FEN tag that does not read";
    } catch (const std::invalid_argument& e) {
        // Only the start of the message is fixed: which tag, which field and what that field
        // holds. The "x" stands where "w" or "b" belongs.
        EXPECT_EQ(std::string(e.what()).rfind("tag FEN: FEN field 2 (side to move)", 0), 0u) << e.what();
    }
}

TEST(PGNCollectionReader, ResultComesFromTheTagOrTheMovetext) {
    const auto games = ReadAll("[Result \"0-1\"]\n1. e4 *\n[Event \"x\"]\n1. e4 1-0\n[Event \"y\"]\n1. e4\n");
    ASSERT_EQ(games.size(), 3u);
    // The tag comes before the movetext: the first game says "0-1" in its tag and "*" after its
    // move. Without a tag the movetext's token is used, and with neither the result is "*", the
    // PGN sign for unknown or unfinished.
    EXPECT_EQ(games[0].Result(), "0-1");
    EXPECT_EQ(games[1].Result(), "1-0");
    EXPECT_EQ(games[2].Result(), "*");
}

}  // namespace
