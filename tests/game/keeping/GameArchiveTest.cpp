// The archive's folder: a file per game named by its start, newest first, games of one second
// kept apart, and the oldest dropped past the number kept.
#include "KeptGames.h"
#include "ScopedDataFolder.h"
#include "game/keeping/GameArchive.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

TEST(GameArchive, GamesAreNamedByTheirStartAndListedNewestFirst) {
    testing_support::ScopedDataFolder folder;
    GameRecord record = keeping_testing::FoolsMate();
    const GameRecord::Clock::time_point start = record.started;
    for (const auto later : {0s, 3600s, 0s, 0s, 86400s}) {
        record.started = start + later;
        GameArchive::Add(record);
    }
    // Games of the same second: the later ones numbered, and nine before ten.
    for (int i = 0; i < 8; i++) GameArchive::AddText("", start);
    const Strings names = GameArchive::Names();
    ASSERT_EQ(names.size(), 13u);
    EXPECT_EQ(names[0], "2026-01-02_00-00-00.pgn");
    EXPECT_EQ(names[1], "2026-01-01_01-00-00.pgn");
    EXPECT_EQ(names[2], "2026-01-01_00-00-00-11.pgn");
    EXPECT_EQ(names[3], "2026-01-01_00-00-00-10.pgn");
    EXPECT_EQ(names[4], "2026-01-01_00-00-00-9.pgn");
    EXPECT_EQ(names[11], "2026-01-01_00-00-00-2.pgn");
    EXPECT_EQ(names[12], "2026-01-01_00-00-00.pgn");
    EXPECT_NE(GameArchive::Read(names[12]).find("Qh4#"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.path / "archive" / "2026-01-01_00-00-00.pgn.tmp"));
}

TEST(GameArchive, KeepsTheMostRecentGamesAndSaysHowManyOlderOnesWent) {
    testing_support::ScopedDataFolder folder;
    const GameRecord::Clock::time_point start = keeping_testing::FoolsMate().started;
    // As many games as are kept, older than the one to come, written straight into the folder.
    const std::filesystem::path archive = GameArchive::Folder();
    for (std::size_t i = 0; i < GameArchive::mostKept; i++) {
        std::ofstream(archive / GameArchive::NameFor(start - std::chrono::minutes(i + 1))) << "*\n";
    }
    GameRecord record = keeping_testing::FoolsMate();
    const GameArchive::Added added = GameArchive::Add(record);
    EXPECT_EQ(added.dropped, 1u);
    const Strings names = GameArchive::Names();
    EXPECT_EQ(names.size(), GameArchive::mostKept);
    EXPECT_EQ(names.front(), GameArchive::NameFor(start));
    EXPECT_EQ(names.back(), GameArchive::NameFor(start - std::chrono::minutes(GameArchive::mostKept - 1)))
        << "the oldest went";
}

TEST(GameArchive, RemovesAGameAndSaysSoWhenItIsNotThere) {
    testing_support::ScopedDataFolder folder;
    const std::string name = GameArchive::Add(keeping_testing::FoolsMate()).file.filename().string();
    GameArchive::Remove(name);
    EXPECT_TRUE(GameArchive::Names().empty());
    EXPECT_THROW(GameArchive::Remove(name), std::runtime_error);
    EXPECT_THROW(GameArchive::Read(name), std::runtime_error);
}

}  // namespace
