// The archive's games for its screen: nothing read until asked for, the rest read a few at a
// time, a file that does not read moved aside byte for byte with its reason, the others left
// as they were, and a deletion that removes the game's file.
#include "KeptGames.h"
#include "ScopedDataFolder.h"
#include "game/archive/ArchiveShelf.h"
#include "game/keeping/ArchivePgn.h"
#include "game/keeping/GameArchive.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary, so a comparison also catches a changed line ending.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `count` games a minute apart, the newest first in the archive's order.
void AddGames(int count) {
    GameRecord record = keeping_testing::FoolsMate();
    const auto start = record.started;
    for (int i = 0; i < count; i++) {
        // Only the start time changes from game to game, and that is enough to give each one its
        // own place in the order.
        record.started = start + std::chrono::minutes(i);
        GameArchive::Add(record);
    }
}

}  // namespace

TEST(ArchiveShelf, ReadsAGameOnlyWhenAskedAndTheRestAFewAtATime) {
    testing_support::ScopedDataFolder folder;
    AddGames(30);
    ArchiveShelf shelf;
    EXPECT_EQ(shelf.Count(), 30u);
    EXPECT_EQ(shelf.ReadCount(), 0u) << "nothing is read at the start";
    ASSERT_TRUE(shelf.At(3).game);
    EXPECT_EQ(shelf.ReadCount(), 1u);
    // ReadAhead returns how many games it has newly read. With game 3 read before, ten more make
    // 11.
    EXPECT_EQ(shelf.ReadAhead(10), 10u);
    EXPECT_EQ(shelf.ReadCount(), 11u) << "game 3 is not read twice";
    // A hundred are asked for but only 30 - 11 = 19 are left, and the next call finds none.
    EXPECT_EQ(shelf.ReadAhead(100), 19u);
    EXPECT_TRUE(shelf.AllRead());
    EXPECT_EQ(shelf.ReadAhead(100), 0u);
    EXPECT_EQ(shelf.Taken(ArchiveFilter::TwoPlayers).size(), 30u);
}

TEST(ArchiveShelf, AFileThatDoesNotReadIsMovedAsideAndTheOthersStay) {
    testing_support::ScopedDataFolder folder;
    AddGames(2);
    const fs::path archive = GameArchive::Folder();
    // A hundred thousand variations opened inside one another. A reader that went one call deeper
    // for each could run out of stack; this file has to come back with a reason like the others.
    const std::string deep(100000, '(');
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } bad[] = {
        {"2025-01-01_00-00-01.pgn", "", "no game"},
        {"2025-01-01_00-00-02.pgn", "[White \"A\"]\n\n1. e4 e5 2. Qxf7 *\n", "Qxf7"},
        {"2025-01-01_00-00-03.pgn", "[White \"A\"]\n\n1. e4 " + deep + "\n", "variation"},
        {"2025-01-01_00-00-04.pgn", std::string(GameArchive::largestFileBytes + 1, ' '), "more than"},
        {"2025-01-01_00-00-05.pgn", ArchivePgn::Write(keeping_testing::FoolsMate()).substr(0, 60), ""},
    };
    // Written in binary, so that the bytes on disk are those of `text`, with which the moved file
    // is compared below.
    for (const auto& file : bad) std::ofstream(archive / file.name, std::ios::binary) << file.text;
    const std::string good = Bytes(archive / GameArchive::Names().front());

    ArchiveShelf shelf;
    ASSERT_EQ(shelf.Count(), 7u);
    shelf.ReadAhead(100);
    EXPECT_EQ(shelf.ReadGames().size(), 2u);
    for (std::size_t i = 2; i < shelf.Count(); i++) {
        const ArchiveShelf::Entry& entry = shelf.At(i);
        // The two good games are newer and take places 0 and 1. The bad ones follow with the
        // latest first, so i = 2 is bad[4] and i = 6 is bad[0].
        const auto& file = bad[6 - i];
        SCOPED_TRACE(entry.name);
        ASSERT_EQ(entry.name, file.name);
        EXPECT_FALSE(entry.game);
        EXPECT_NE(entry.problem.find(file.reason), std::string::npos) << entry.problem;
        EXPECT_NE(entry.problem.find(std::string("moved aside as ") + file.name + ".bad"), std::string::npos)
            << entry.problem;
        // The shelf still has an entry with the problem, while the file has left its old name;
        // Names therefore lists only the two good games.
        EXPECT_FALSE(fs::exists(archive / file.name));
        EXPECT_EQ(Bytes(archive / (std::string(file.name) + ".bad")), file.text) << "kept byte for byte";
    }
    EXPECT_EQ(GameArchive::Names().size(), 2u);
    EXPECT_EQ(Bytes(archive / GameArchive::Names().front()), good) << "the good games are left as they were";
}

TEST(ArchiveShelf, RemovingAGameDeletesItsFile) {
    testing_support::ScopedDataFolder folder;
    AddGames(3);
    ArchiveShelf shelf;
    // The name is copied before Remove, since place 1 belongs to another game afterwards.
    const std::string second = shelf.At(1).name;
    shelf.Remove(1);
    EXPECT_EQ(shelf.Count(), 2u);
    EXPECT_FALSE(fs::exists(GameArchive::Folder() / second));
    EXPECT_EQ(GameArchive::Names().size(), 2u);
    // The third game has moved up into place 1, so a place noted before a removal may mean a
    // different game after it.
    EXPECT_NE(shelf.At(1).name, second);
}
