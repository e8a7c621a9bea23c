// PGN text brought into the archive: the games that read become files of their own, the ones
// that do not are listed with the reader's reason, the games already there stay as they were,
// and no more come in than the archive has room for.
#include "KeptGames.h"
#include "RunCommand.h"
#include "ScopedDataFolder.h"
#include "game/archive/ArchiveImport.h"
#include "game/archive/ArchivedGame.h"
#include "game/keeping/GameArchive.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A fixed moment makes the file names predictable: every game of an import is named from it, and
// the second and third get -2 and -3 because they share its second.
const GameRecord::Clock::time_point kNow(std::chrono::seconds(1800000000));  // 2027-01-15 08:00 UTC

// Games One, Three and Five read. Two fails because the king on e1 cannot reach e3 in one move,
// and Four because its FEN tag holds no position. Three starts from a position of its own, and
// Five brings a comment, a variation and no Result tag.
const char* kGames =
    "[Event \"One\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# "
    "1-0\n\n"
    "[Event \"Two\"]\n[White \"Cy\"]\n[Black \"Di\"]\n[Result \"*\"]\n\n1. e4 e5 2. Ke3 *\n\n"
    "[Event \"Three\"]\n[SetUp \"1\"]\n[FEN \"8/8/8/8/8/8/8/k6K w - - 0 1\"]\n[Result \"*\"]\n\n1. Kg2 *\n\n"
    "[Event \"Four\"]\n[White \"Ed\"]\n[Black \"Flo\"]\n[SetUp \"1\"]\n[FEN \"no position\"]\n\n1. e4 *\n\n"
    "[Event \"Five\"]\n[White \"Gil\"]\n[Black \"Hal\"]\n\n1. d4 {a note} d5 (1... Nf6) 2. c4 1/2-1/2\n";

std::string Bytes(const fs::path& file) {
    // Binary mode keeps line endings as they are in the file, so two results are equal only if the
    // bytes are.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(ArchiveImport, TheGamesThatReadComeInAndTheOthersAreListedWithTheirReasons) {
    testing_support::ScopedDataFolder folder;
    GameArchive::Add(keeping_testing::FoolsMate());
    // The name and the text of the game already there are noted before the import, to be compared
    // with what is left after it.
    const std::string before = GameArchive::Names().front();
    const std::string beforeText = Bytes(GameArchive::Folder() / before);

    const ArchiveImport::Report report = ArchiveImport(kGames, kNow).Run();
    EXPECT_EQ(report.added, 3);
    EXPECT_EQ(report.leftOut, 0);
    ASSERT_EQ(report.failures.size(), 2u);
    // rfind with position 0 finds only a match at the very start, so this tests the beginning of
    // the line. The number counts the games of the text, those that read included: Cy's is 2 and
    // Ed's is 4.
    EXPECT_EQ(report.failures[0].rfind("Game 2 (Cy \u2013 Di): ", 0), 0u) << report.failures[0];
    EXPECT_NE(report.failures[0].find("Ke3"), std::string::npos) << report.failures[0];
    EXPECT_EQ(report.failures[1].rfind("Game 4 (Ed \u2013 Flo): ", 0), 0u) << report.failures[1];
    EXPECT_NE(report.failures[1].find("FEN"), std::string::npos) << report.failures[1];
    // The whole text is compared: the count of games added, the count of failures, then each
    // reason on a line of its own in the order of the text.
    EXPECT_EQ(report.Summary(),
              "Imported 3 games.\n2 were not imported:\n" + report.failures[0] + "\n" + report.failures[1]);

    const Strings names = GameArchive::Names();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(Strings(names.begin(), names.begin() + 3),
              (Strings{"2027-01-15_08-00-00-3.pgn", "2027-01-15_08-00-00-2.pgn", "2027-01-15_08-00-00.pgn"}))
        << "named by when they came in, the first game the oldest";
    EXPECT_EQ(names[3], before);
    EXPECT_EQ(Bytes(GameArchive::Folder() / before), beforeText) << "the game already there is as it was";

    // Names gives the newest first, so the games come back in reverse: names[2] is One, names[1]
    // is Three and names[0] is Five.
    const ArchivedGame first = ArchivedGame::Read(names[2], GameArchive::Read(names[2]), nullptr);
    EXPECT_EQ(first.white, "Ann");
    EXPECT_EQ(first.result, "1-0");
    // Moves are counted singly for each side: four by white and three by black.
    EXPECT_EQ(first.game.moves.size(), 7u);
    const ArchivedGame fromAPosition = ArchivedGame::Read(names[1], GameArchive::Read(names[1]), nullptr);
    EXPECT_EQ(fromAPosition.game.game.TagValue("FEN"), "8/8/8/8/8/8/8/k6K w - - 0 1");
    const ArchivedGame annotated = ArchivedGame::Read(names[0], GameArchive::Read(names[0]), nullptr);
    EXPECT_EQ(annotated.game.moves.size(), 3u) << "the comment and the variation are not moves";
    EXPECT_EQ(annotated.game.game.TagValue("Event"), "Five");
}

// A game from elsewhere is written in the standard form, which other programs read as it is.
TEST(ArchiveImport, PgnExtractReadsTheImportedFilesWithoutComplaint) {
    constexpr const char* kPgnExtract = "/usr/games/pgn-extract";
    if (!fs::exists(kPgnExtract)) GTEST_SKIP() << "Debian's pgn-extract is not installed";
    testing_support::ScopedDataFolder folder;
    // The sixth game adds what a writer can get wrong: escaped quotes in a name, a numbered
    // annotation and a "!?" after a move. With One, Three and Five it makes the four files
    // expected below.
    ArchiveImport(std::string(kGames) +
                      "\n[Event \"Six\"]\n[White \"Ann \\\"Q\\\" Lee\"]\n[Annotator \"me\"]\n\n"
                      "1. e4 $1 e5!? 2. Nf3 *\n",
                  kNow)
        .Run();
    const Strings names = GameArchive::Names();
    ASSERT_EQ(names.size(), 4u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string file = (GameArchive::Folder() / name).string();
        // With -s the program keeps its usual progress report to itself, so any text left is a
        // complaint. Silence alone would not prove that a game was read, so the second run looks
        // for the count of one.
        EXPECT_EQ(testing_support::RunCommand(std::string(kPgnExtract) + " -s -o /dev/null " + file).out, "")
            << GameArchive::Read(name);
        EXPECT_NE(testing_support::RunCommand(std::string(kPgnExtract) + " -o /dev/null " + file)
                      .out.find("1 game matched out of 1."),
                  std::string::npos);
    }
}

TEST(ArchiveImport, NoMoreComeInThanTheArchiveHasRoomFor) {
    testing_support::ScopedDataFolder folder;
    const fs::path archive = GameArchive::Folder();
    // One file fewer than mostKept leaves a single free place. All are dated before kNow, so an
    // imported game is newer than any of them.
    for (std::size_t i = 0; i + 1 < GameArchive::mostKept; i++) {
        // The stream is a temporary that closes at the end of the statement, so each file is
        // complete before the import looks at the folder.
        std::ofstream(archive / GameArchive::NameFor(kNow - std::chrono::minutes(i + 1))) << "*\n";
    }
    const std::string oldest = GameArchive::Names().back();
    const ArchiveImport::Report report = ArchiveImport(kGames, kNow).Run();
    // Three games read but one place is free: one goes in and two are left out. The two that do
    // not read are failures and are not counted as left out.
    EXPECT_EQ(report.added, 1);
    EXPECT_EQ(report.leftOut, 2);
    EXPECT_NE(report.Summary().find("2 more did not fit: the archive keeps the most recent 5000 games."),
              std::string::npos)
        << report.Summary();
    EXPECT_EQ(GameArchive::Names().size(), GameArchive::mostKept);
    EXPECT_EQ(GameArchive::Names().back(), oldest) << "no game of the archive goes to make room";
}

TEST(ArchiveImport, TextWithoutAGameOrAFileThatDoesNotReadIsTheOneFailure) {
    testing_support::ScopedDataFolder folder;
    struct Case {
        // Each case holds its own import, because the report is read back from the object after
        // Run.
        ArchiveImport import;
        const char* says;
    } cases[] = {
        {ArchiveImport("just words, no game", kNow), "Game 1: the game stops at \"just\""},
        {ArchiveImport("", kNow), "no game"},
        {ArchiveImport::OfFile((folder.path / "missing.pgn").string(), kNow), "no file"},
        {ArchiveImport::OfFile(folder.path.string(), kNow), ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.says);
        c.import.Run();
        // An ASSERT, since the next line reads the first failure and needs it to exist.
        ASSERT_EQ(c.import.report().failures.size(), 1u);
        EXPECT_NE(c.import.report().failures[0].find(c.says), std::string::npos) << c.import.report().failures[0];
        EXPECT_EQ(c.import.report().added, 0);
    }
    EXPECT_TRUE(GameArchive::Names().empty());
}

TEST(ArchiveImport, StepsThroughTheTextAFewGamesAtATime) {
    testing_support::ScopedDataFolder folder;
    ArchiveImport import(kGames, kNow);
    std::vector<std::size_t> read;
    while (import.Step(2)) read.push_back(import.BytesRead());
    // Step returns true while there is more to read. The five games go as two, two and one; the
    // last call returns false, so the loop notes only two positions.
    EXPECT_EQ(read.size(), 2u) << "five games, two a step";
    EXPECT_LT(read[0], read[1]);
    // The last step's work counts as well: Five is read by the call that ended the loop.
    EXPECT_EQ(import.report().added, 3);
}
