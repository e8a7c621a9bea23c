// The reviews kept for the archive: a game's key from its start and moves, a summary kept and
// found again (a later review of the same game in its place), the oldest dropped past the
// most kept, and a file that does not read moved aside, said once, and started anew.
#include "ChessHelpers.h"
#include "DevLogCapture.h"
#include "ScopedDataFolder.h"
#include "core/FenUtility.h"
#include "game/review/ReviewedGames.h"
#include "platform/storage/KeptFile.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// Summaries made up here are kept and looked up by key in a data folder of the test's own, with
// the error log captured to count complaints. The keys in the file tests are plain literals, as
// Find and Keep take a string; a separate test makes real keys from played games. Kept reviews
// stand in order from the oldest to the latest, which decides what is dropped.
ReviewedGames::Summary SummaryOf(double white, double black, int blunders = 0) {
    ReviewedGames::Summary summary;
    summary.white.accuracy = white;
    summary.white.moves = 20;
    summary.black.accuracy = black;
    summary.black.moves = 20;
    // The marks are an array indexed by the MoveMark value; the blunders given are black's, and
    // white's stay untouched.
    summary.black.marks[static_cast<std::size_t>(MoveMark::Blunder)] = blunders;
    return summary;
}

Board Start(const std::string& fen = FenUtility::startFen) { return testing_support::BoardFromFen(fen); }

// The board is passed by value, so the moves are played on a copy and the caller's start stays as
// it was. Each move is looked up on the board as it stands after the ones before.
std::vector<Move> Moves(Board board, const std::vector<std::string>& moves) {
    std::vector<Move> made;
    for (const std::string& move : moves) {
        made.push_back(testing_support::FindMove(board, move));
        board.MakeMove(made.back(), false);
    }
    return made;
}

class ReviewedGamesFile : public ::testing::Test {
protected:
    testing_support::ScopedDataFolder folder;
    testing_support::DevLogCapture log;
};

// The cases differ from the first game in one respect at a time. The reordered moves end with the
// same pieces on the same squares, and the other start differs only in its move number, 2 for 1,
// yet both must give another key.
TEST(ReviewedGamesKey, AGameIsFoundByItsStartAndItsMoves) {
    const Board start = Start();
    const std::vector<Move> italian = Moves(start, {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4"});
    const std::string key = ReviewedGames::KeyOf(start, italian);
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(ReviewedGames::KeyOf(Start(), italian), key) << "the same game, the same key";
    struct Case {
        const char* why;
        std::string fen;
        std::vector<std::string> moves;
    };
    for (const Case& c :
         {Case{"a move fewer", FenUtility::startFen, {"e2e4", "e7e5", "g1f3", "b8c6"}},
          Case{"the moves in another order", FenUtility::startFen, {"g1f3", "b8c6", "e2e4", "e7e5", "f1c4"}},
          Case{"another start",
               "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 2",
               {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4"}}}) {
        const Board other = Start(c.fen);
        EXPECT_NE(ReviewedGames::KeyOf(other, Moves(other, c.moves)), key) << c.why;
    }
}

TEST_F(ReviewedGamesFile, ASummaryIsFoundAgainAndALaterReviewTakesItsPlace) {
    EXPECT_EQ(ReviewedGames::Find("0123456789abcdef"), std::nullopt) << "nothing kept yet";
    ReviewedGames::Keep("0123456789abcdef", SummaryOf(91.5, 63.25, 2));
    ReviewedGames::Keep("fedcba9876543210", SummaryOf(70, 80));
    const std::optional<ReviewedGames::Summary> found = ReviewedGames::Find("0123456789abcdef");
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->white.accuracy, 91.5);
    EXPECT_DOUBLE_EQ(found->black.accuracy, 63.25);
    EXPECT_EQ(found->black.Count(MoveMark::Blunder), 2);
    EXPECT_EQ(found->white.moves, 20);

    // Keeping a known key again replaces its summary and moves it to the end, so the count stays
    // at 2 and the other game becomes the oldest.
    ReviewedGames::Keep("0123456789abcdef", SummaryOf(88, 60));
    EXPECT_DOUBLE_EQ(ReviewedGames::Find("0123456789abcdef")->white.accuracy, 88);
    EXPECT_EQ(ReviewedGames::All().size(), 2u);
    EXPECT_EQ(ReviewedGames::All().back().first, "0123456789abcdef") << "the latest last";
    EXPECT_TRUE(log.Errors().empty());
}

// The full file is written in one go, which spares a Keep for every entry and fixes their order.
TEST_F(ReviewedGamesFile, TheOldestGoPastTheMostKept) {
    // A full file written as the reviews write it, then two more reviews.
    std::string text = R"({"format":"quillmate-reviews","version":1,"games":[)";
    const std::string side = R"({"accuracy":50,"moves":1,"book":0,"best":0,"inaccuracy":0,"mistake":0,"blunder":0})";
    for (std::size_t i = 0; i < ReviewedGames::mostKept; i++) {
        // Sixteen hexadecimal digits and the closing zero; the padding turns 2 into
        // 0000000000000002.
        char key[17];
        std::snprintf(key, sizeof key, "%016zx", i);
        // The comma goes before every entry but the first, so the list has none left over at its
        // end.
        text += std::string(i ? "," : "") + R"({"game":")" + key + R"(","white":)" + side + R"(,"black":)" + side + "}";
    }
    platform::KeptFile::Write(ReviewedGames::Path(), text + "]}");
    ReviewedGames::Keep("ffffffffffffff01", SummaryOf(90, 90));
    ReviewedGames::Keep("ffffffffffffff02", SummaryOf(90, 90));
    const auto all = ReviewedGames::All();
    // Two reviews past the limit push out keys 0 and 1, which leaves 2 at the front.
    EXPECT_EQ(all.size(), ReviewedGames::mostKept);
    EXPECT_EQ(all.front().first, "0000000000000002") << "the two oldest went";
    EXPECT_TRUE(ReviewedGames::Find("ffffffffffffff02"));
}

TEST_F(ReviewedGamesFile, AFileThatDoesNotReadIsMovedAsideAndTheReviewsStartAnew) {
    // Text that is not JSON, JSON of another format, and the right format with an entry lacking
    // both players' figures.
    for (const std::string& bad :
         {std::string("{not json"), std::string(R"({"format":"other","version":1,"games":[]})"),
          std::string(R"({"format":"quillmate-reviews","version":1,"games":[{"game":"xyz"}]})")}) {
        SCOPED_TRACE(bad);
        // Clearing the folder makes sure that the file found aside comes from this round; the
        // folder itself goes too and has to be made again.
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        platform::KeptFile::Write(ReviewedGames::Path(), bad);
        // The lookup is what reads the bad file and moves it aside, while its caller just sees
        // nothing kept.
        EXPECT_EQ(ReviewedGames::Find("0123456789abcdef"), std::nullopt);
        EXPECT_TRUE(std::filesystem::exists(folder.path / "reviews.json.bad")) << "kept aside, byte for byte";
        EXPECT_EQ(*platform::KeptFile::Read(folder.path / "reviews.json.bad", 1 << 20), bad);
        ReviewedGames::Keep("0123456789abcdef", SummaryOf(75, 75));
        EXPECT_TRUE(ReviewedGames::Find("0123456789abcdef"));
    }
    // Three bad files, three errors: the Keep and Find that follow in a round add none.
    EXPECT_EQ(log.Errors().size(), 3u) << "said once each time";
}

}  // namespace
