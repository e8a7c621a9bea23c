// The archive's PGN text: the tags a game is kept with, its clock comments, and that our own
// reader and Debian's pgn-extract read it as it is.
#include "KeptGames.h"
#include "RunCommand.h"
#include "TemporaryFolder.h"
#include "game/keeping/ArchivePgn.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNGameMoves.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using keeping_testing::FoolsMate;
using keeping_testing::MidGame;
using keeping_testing::Played;

// An absolute path, so the test does not depend on the search path; where the program is missing,
// that test is skipped.
constexpr const char* kPgnExtract = "/usr/games/pgn-extract";

// Reads the text as a collection and expects exactly one game in it. The checks do not stop the
// test, because gtest's fatal assertions cannot be used in a function that returns a value; after
// a failed read the caller goes on with whatever the game then holds.
PGNGame ReadBack(const std::string& text) {
    PGNCollectionReader reader(text);
    PGNGame game;
    EXPECT_TRUE(reader.Next(game));
    PGNGame more;
    EXPECT_FALSE(reader.Next(more)) << "one game a file";
    return game;
}

TEST(ArchivePgn, AGameAgainstTheComputerKeepsItsPlayersLevelClockAndTimes) {
    // The game itself is unfinished. Setting the result afterwards turns it into a win on time for
    // white, which gives 1-0 and the time forfeit below without other moves.
    GameRecord record = MidGame();
    record.result = Result::BlackOutOfTime;
    const std::string text = ArchivePgn::Write(record);
    const PGNGame game = ReadBack(text);
    const std::vector<PGNGame::Tag> expected = {
        {"Event", "Game against the computer"},
        {"Site", "Quillmate"},
        {"Round", "-"},
        {"White", "Ada \"the Bold\""},
        {"Black", "Computer"},
        {"Result", "1-0"},
        {"UTCDate", "2026.01.01"},
        {"UTCTime", "00:00:00"},
        {"TimeControl", "600+2"},
        {"Termination", "time forfeit"},
        {"BlackType", "program"},
        {"BlackLevel", "Club player"},
        {"PlayerOne", "White"},
        {"PlyCount", "6"},
        {"SetUp", "1"},
        {"FEN", "rn2k3/1P6/8/3p4/4P3/8/6b1/4K2R w K - 0 1"},
    };
    // Tags are looked up by name, so their order is not checked, and a further tag in the file
    // would not fail here.
    for (const auto& [name, value] : expected) EXPECT_EQ(game.TagValue(name), value) << name;
    // Only the presence of a rating is checked, so a new calibration does not break the test.
    EXPECT_FALSE(game.TagValue("BlackElo").empty()) << "the level's rating from the calibration";
    EXPECT_EQ(game.TagValue("WhiteElo"), "") << "a person has no rating of the game's own";
    // The length of a full date such as 2026.01.01. The day itself is left open, unlike UTCDate,
    // which is compared exactly.
    EXPECT_EQ(game.TagValue("Date").size(), 10u);
    // Black's move number is repeated as 1... because a comment stands between the two moves, as
    // PGN asks. Each clock comment follows the move it belongs to.
    EXPECT_NE(text.find("1. exd5 {[%clk 0:09:41]} 1... Bxh1 {[%clk 0:09:30]} 2. bxa8=Q {[%clk 0:08:32]}"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("3... Bxd5 {[%clk 0:08:32]}\n1-0\n"), std::string::npos) << text;

    const PGNGameMoves read = PGNGameMoves::Read(game);
    // The moves were written as text such as bxa8=Q and must come back equal to the recorded ones,
    // promotion included.
    EXPECT_EQ(read.moves, record.moves);
    EXPECT_EQ(game.Result(), "1-0");
}

TEST(ArchivePgn, HowAGameEndedIsTheResultAndTheTermination) {
    struct Case {
        Result result;
        const char* token;
        const char* termination;
    };
    // The result and the termination are separate facts: running out of time against a lone king
    // is a draw, yet still a time forfeit.
    const Case cases[] = {
        {Result::Playing, "*", "unterminated"},          {Result::WhiteIsMated, "0-1", "normal"},
        {Result::BlackIsMated, "1-0", "normal"},         {Result::Repetition, "1/2-1/2", "normal"},
        {Result::WhiteOutOfTime, "0-1", "time forfeit"}, {Result::TimeOutAgainstLoneKing, "1/2-1/2", "time forfeit"},
    };
    for (const Case& c : cases) {
        // The moves end in mate in each case, but the text must follow the record's result: with
        // Playing it says * and unterminated.
        GameRecord record = FoolsMate();
        record.result = c.result;
        const PGNGame game = ReadBack(ArchivePgn::Write(record));
        EXPECT_EQ(game.TagValue("Result"), c.token) << ResultName(c.result);
        EXPECT_EQ(game.Result(), c.token) << "the movetext ends with the same result";
        EXPECT_EQ(game.TagValue("Termination"), c.termination) << ResultName(c.result);
    }
}

TEST(ArchivePgn, AGameWithoutAClockHasNoClockComments) {
    const std::string text = ArchivePgn::Write(FoolsMate());
    const PGNGame game = ReadBack(text);
    // A dash stands for a game without a clock. Player 1 had black here, so White names the other
    // player and PlayerOne says Black.
    EXPECT_EQ(game.TagValue("TimeControl"), "-");
    EXPECT_EQ(game.TagValue("Event"), "Game between two players");
    EXPECT_EQ(game.TagValue("White"), "Boris");
    EXPECT_EQ(game.TagValue("PlayerOne"), "Black");
    // The empty text means that the tag has no value: a type is expected only for the computer's
    // side.
    EXPECT_EQ(game.TagValue("WhiteType"), "");
    EXPECT_EQ(game.TagValue("FEN"), "") << "a game from the usual start";
    EXPECT_NE(text.find("1. f3 e5 2. g4 Qh4# 0-1"), std::string::npos) << text;
}

TEST(ArchivePgn, ClockTextsCutTheSecondsDown) {
    // 595.9 seconds are 9 minutes and 55.9 seconds, and the fraction is dropped, so a clock never
    // shows more time than was left. The third value is 10861 seconds: 3 hours, 1 minute and 1
    // second.
    EXPECT_EQ(ArchivePgn::ClockText(595.9), "0:09:55");
    EXPECT_EQ(ArchivePgn::ClockText(0.4), "0:00:00");
    EXPECT_EQ(ArchivePgn::ClockText(3 * 3600 + 61), "3:01:01");
    EXPECT_EQ(ArchivePgn::TimeControlText(TimeControl::TenMinutes()), "600");
    // Minutes become seconds and the increment follows the plus sign: 3 minutes with 2 seconds a
    // move is 180+2. Without an increment there is no plus sign.
    EXPECT_EQ(ArchivePgn::TimeControlText(TimeControl::Minutes(3, 2)), "180+2");
}

// Other chess programs read the files as they are.
TEST(ArchivePgn, PgnExtractReadsEveryKindOfKeptGameWithoutComplaint) {
    if (!std::filesystem::exists(kPgnExtract)) GTEST_SKIP() << "Debian's pgn-extract is not installed";
    GameRecord mate = FoolsMate();
    GameRecord unfinished = MidGame();
    GameRecord timedOut = MidGame();
    timedOut.result = Result::BlackOutOfTime;
    // A start with black to move at move 30, so the first move has to be numbered for black and
    // not as move 1.
    GameRecord blackFirst = Played("4k3/8/8/8/8/8/4P3/4K3 b - - 3 30", {"e8d7", "e2e4", "d7e6"},
                                   keeping_testing::AgainstComputer("Beginner"));
    testing_support::TemporaryFolder folder;
    int n = 0;
    for (const GameRecord* record : {&mate, &unfinished, &timedOut, &blackFirst}) {
        // The counter is raised here and only read on the next line, so the path given to the
        // program and the file written have the same name.
        const std::string file = folder.File("game" + std::to_string(++n) + ".pgn");
        folder.Write("game" + std::to_string(n) + ".pgn", ArchivePgn::Write(*record));
        // With -s the program leaves out its usual report, so whatever it still prints is a
        // complaint.
        const testing_support::CommandResult quiet =
            testing_support::RunCommand(std::string(kPgnExtract) + " -s -o /dev/null " + file);
        EXPECT_EQ(quiet.out, "") << ArchivePgn::Write(*record);
        // Silence alone would not show that a game was found, so a second run without -s must
        // count exactly one.
        const testing_support::CommandResult counted =
            testing_support::RunCommand(std::string(kPgnExtract) + " -o /dev/null " + file);
        EXPECT_NE(counted.out.find("1 game matched out of 1."), std::string::npos) << counted.out;
    }
}

}  // namespace
