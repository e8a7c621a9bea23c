// The manager against two hand-driven players: pairing, colours, relaying checked moves, game
// ends by the rules, a forfeit for an illegal move, the score and the game records.
#include "DevLogCapture.h"
#include "FramesUntil.h"
#include "TemporaryFolder.h"
#include "engine/TextAsset.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNLoader.h"
#include "tools/VersusCommunication.h"
#include "tools/VersusManager.h"

#include <chrono>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using testing_support::DevLogCapture;
using testing_support::TemporaryFolder;

using namespace Chess::Testing;

namespace {

class VersusManagerTest : public testing::Test {
protected:
    TemporaryFolder folder;
    DevLogCapture log;
    VersusCommunication communication{folder.path.string()};
    std::vector<std::string> reports;
    PlayerInfo ann{"Ann", 1001, 0, 0};
    PlayerInfo bob{"Bob", 1002, 0, 0};

    std::unique_ptr<VersusManager> Start(int games) {
        communication.WritePlayerInfo(ann);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // Ann's file is the older one
        communication.WritePlayerInfo(bob);
        auto manager = std::make_unique<VersusManager>(communication,
                                                       VersusManager::Options{games, 400, folder.File("match.pgn")});
        manager->onReport = [this](const std::string& line) { reports.push_back(line); };
        return manager;
    }

    bool FramesUntil(VersusManager& manager, const std::function<bool()>& done) {
        return testing_support::FramesUntil(
            [&] {
                communication.Update();
                manager.Update();
            },
            done, std::chrono::seconds(5), std::chrono::milliseconds(5));
    }

    // A player's move as the player writes it: the move with the old ply, then the new ply.
    void Play(PlayerInfo& player, int ply, const char* san, const std::string& gameSoFar) {
        const auto moves = PGNLoader::MovesFromPGN(gameSoFar + " " + san);
        player.lastMove = moves.back().Value();
        communication.WritePlayerInfo(player);
        player.lastMovePly = ply;
        communication.WritePlayerInfo(player);
    }

    VersusInfo ManagerFile() const { return communication.ReadManagerFile(); }
};

TEST_F(VersusManagerTest, PlaysGamesWithColoursAlternatingAndKeepsTheScore) {
    auto manager = Start(2);
    ASSERT_TRUE(FramesUntil(*manager, [&] { return communication.ManagerFileExists(); }));
    VersusInfo info = ManagerFile();
    EXPECT_EQ(info.whiteID, ann.id);
    EXPECT_EQ(info.blackID, bob.id);
    EXPECT_TRUE(info.gameInProgress);
    EXPECT_EQ(info.gameNumber, 1);
    EXPECT_EQ(info.numPly, 0);

    // Game 1: Bob plays an illegal move and loses it.
    Play(ann, 0, "e4", "");
    ASSERT_TRUE(FramesUntil(*manager, [&] { return ManagerFile().numPly == 1; }));
    EXPECT_EQ(ManagerFile().lastMove, ann.lastMove);
    bob.lastMove = 12 + 36 * 64;  // e2-e5 for black: not a move of the position
    bob.lastMovePly = 1;
    communication.WritePlayerInfo(bob);
    ASSERT_TRUE(FramesUntil(*manager, [&] { return ManagerFile().gameNumber == 2; }));

    // Game 2: Bob has white and is mated.
    info = ManagerFile();
    EXPECT_EQ(info.whiteID, bob.id);
    EXPECT_EQ(info.numPly, 0);
    Play(bob, 0, "f3", "");
    ASSERT_TRUE(FramesUntil(*manager, [&] { return ManagerFile().numPly == 1; }));
    Play(ann, 1, "e5", "f3");
    ASSERT_TRUE(FramesUntil(*manager, [&] { return ManagerFile().numPly == 2; }));
    Play(bob, 2, "g4", "f3 e5");
    ASSERT_TRUE(FramesUntil(*manager, [&] { return ManagerFile().numPly == 3; }));
    Play(ann, 3, "Qh4#", "f3 e5 g4");
    ASSERT_TRUE(FramesUntil(*manager, [&] { return manager->MatchOver(); }));

    EXPECT_FALSE(ManagerFile().gameInProgress);
    EXPECT_EQ(manager->Score().wins, 2);
    EXPECT_EQ(reports.at(2), "Game 1: Bob sent an illegal move (move = 2316)");
    EXPECT_EQ(reports.at(3), "Game 1: Ann - Bob 1-0 (illegal move, 1 plies). Score: Ann 1 - 0 Bob");
    EXPECT_EQ(reports.at(5), "Game 2: Bob - Ann 0-1 (checkmate, 4 plies). Score: Ann 2 - 0 Bob");
    EXPECT_EQ(reports.back(), "Match over: Ann vs Bob: +2 =0 -0, Elo difference +inf +/- inf");

    const TextAsset record = TextAsset::Load(folder.File("match.pgn"));
    PGNCollectionReader reader(record.text);
    PGNGame game;
    ASSERT_TRUE(reader.Next(game));
    EXPECT_EQ(game.TagValue("White"), "Ann");
    EXPECT_EQ(game.Result(), "1-0");
    EXPECT_EQ(game.BareMoveText(), "e4 1-0");
    ASSERT_TRUE(reader.Next(game));
    EXPECT_EQ(game.TagValue("White"), "Bob");
    EXPECT_EQ(game.TagValue("Round"), "2");
    EXPECT_EQ(game.BareMoveText(), "f3 e5 g4 Qh4# 0-1");
}

// Writes that are not the move of the ply being played change nothing.
TEST_F(VersusManagerTest, IgnoresFilesThatAreNotThisPlysMove) {
    auto manager = Start(1);
    ASSERT_TRUE(FramesUntil(*manager, [&] { return communication.ManagerFileExists(); }));
    Play(bob, 0, "e4", "");  // not Bob's turn
    ann.lastMove = 12 + 28 * 64 + 7 * 4096;
    ann.lastMovePly = 5;  // not the ply being played
    communication.WritePlayerInfo(ann);
    PlayerInfo noMove{"Ann", ann.id, 0, 0};  // a player's first file: the right ply, but no move
    communication.WritePlayerInfo(noMove);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    communication.Update();
    manager->Update();
    EXPECT_EQ(ManagerFile().numPly, 0);
    EXPECT_EQ(reports.size(), 2u);  // players found, game started
}

TEST_F(VersusManagerTest, GameNumbersGoOnFromAnEarlierManagerFile) {
    // Numbering goes on unless it would run past the largest number: then it starts again.
    const std::pair<int, int> cases[] = {{41, 42}, {INT_MAX, 1}, {-7, 1}};
    for (const auto& [last, first] : cases) {
        communication.WriteManagerFile(VersusInfo{1, 2, false, last, 0, 0});
        auto manager = Start(1);
        ASSERT_TRUE(FramesUntil(*manager, [&] { return ManagerFile().gameInProgress; })) << last;
        EXPECT_EQ(ManagerFile().gameNumber, first) << last;
    }
}

}  // namespace
