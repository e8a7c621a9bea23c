// The player side of a match, driven by hand-written manager files: colours, game numbers,
// the relayed move, and what happens when the manager relays a move that does not fit.
#include "DevLogCapture.h"
#include "FramesUntil.h"
#include "TemporaryFolder.h"
#include "core/BoardRepresentation.h"
#include "core/FenUtility.h"
#include "engine/AISettings.h"
#include "tools/MatchClock.h"
#include "tools/VersusCommunication.h"
#include "tools/VersusPlayer.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using testing_support::DevLogCapture;
using testing_support::TemporaryFolder;

using namespace Chess::Testing;

namespace {

constexpr int otherId = 424242;
const Move e2e4(12, 28, Move::Flag::PawnTwoForward);

class VersusPlayerTest : public testing::Test {
protected:
    TemporaryFolder folder;
    DevLogCapture log;
    AISettings settings;
    std::unique_ptr<VersusCommunication> communication;
    std::unique_ptr<VersusPlayer> player;

    void SetUp() override {
        settings.depth = 1;  // a quick search: the player still waits a second before it submits
        communication = std::make_unique<VersusCommunication>(folder.path.string());
        player = std::make_unique<VersusPlayer>("Tester", settings, *communication);
        player->Start();
    }

    // Frames (communication, then player) until `done` holds, for at most five seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        return testing_support::FramesUntil(
            [&] {
                communication->Update();
                player->Update();
            },
            done);
    }

    bool Logged(const std::string& text) const { return player->logUI.find(text) != std::string::npos; }

    void Manager(bool playerIsWhite, int gameNumber, int numPly, Move lastMove, bool inProgress = true) {
        const int id = player->playerInfo.id;
        communication->WriteManagerFile(VersusInfo{playerIsWhite ? id : otherId, playerIsWhite ? otherId : id,
                                                   inProgress, gameNumber, numPly, lastMove.Value()});
    }

    PlayerInfo OwnFile() const {
        return communication->GetPlayerInfo(communication->PlayerFilePath(player->playerInfo));
    }
};

TEST_F(VersusPlayerTest, AnnouncesItselfInItsPlayerFile) {
    const PlayerInfo own = OwnFile();
    EXPECT_EQ(own.playerName, "Tester");
    EXPECT_EQ(own.id, player->playerInfo.id);
    EXPECT_EQ(own.lastMovePly, 0);
    EXPECT_EQ(own.lastMove, 0);
}

TEST_F(VersusPlayerTest, WhiteThinksAtPlyZeroAndSubmitsAfterASecond) {
    Manager(true, 1, 0, Move());
    const double start = MatchClock::SecondsSinceStart();
    ASSERT_TRUE(FramesUntil([&] { return Logged("Submitted Move"); })) << player->logUI;
    EXPECT_GE(MatchClock::SecondsSinceStart() - start, 1.0);
    EXPECT_TRUE(Logged(" Manager updated\nGame 1 started. Playing as White\nStarted thinking... ply = 0\n"))
        << player->logUI;
    const PlayerInfo own = OwnFile();
    EXPECT_EQ(own.lastMovePly, 0);
    EXPECT_NE(own.lastMove, 0);
    EXPECT_EQ(player->GetBoard().plyCount, 1);
    EXPECT_FALSE(player->thinking);
}

TEST_F(VersusPlayerTest, BlackPlaysTheRelayedMoveThenThinks) {
    Manager(false, 1, 1, e2e4);
    ASSERT_TRUE(FramesUntil([&] { return Logged("Submitted Move"); })) << player->logUI;
    EXPECT_TRUE(Logged("Game 1 started. Playing as Black\nStarted thinking... ply = 1\n")) << player->logUI;
    EXPECT_EQ(player->GetBoard().plyCount, 2);
    EXPECT_EQ(OwnFile().lastMovePly, 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(VersusPlayerTest, AManagerFileWithoutAGameOnlyLogs) {
    Manager(true, 1, 0, Move(), false);
    ASSERT_TRUE(FramesUntil([&] { return Logged("Manager updated"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    communication->Update();
    EXPECT_FALSE(Logged("Game 1 started"));
    EXPECT_FALSE(player->thinking);
}

TEST_F(VersusPlayerTest, AGameOfTwoOtherPlayersIsNotPlayed) {
    communication->WriteManagerFile(VersusInfo{otherId, otherId + 1, true, 1, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return Logged("Manager updated"); }));
    EXPECT_FALSE(Logged("Game 1 started"));
    EXPECT_FALSE(player->thinking);
}

// A peer's move is checked before it touches the board: an illegal one stops this game.
TEST_F(VersusPlayerTest, AnIllegalRelayedMoveIsAnErrorAndTheGameIsNotPlayed) {
    Manager(false, 1, 1, Move(12, 36));  // e2-e5
    ASSERT_TRUE(FramesUntil([&] { return !log.Errors().empty(); }));
    EXPECT_EQ(log.Errors().front(),
              "Manager relayed an illegal move (move = 2316) in game 1; no longer playing this game");
    EXPECT_TRUE(Logged("Manager relayed an illegal move"));
    EXPECT_FALSE(player->thinking);
    EXPECT_EQ(FenUtility::CurrentFen(player->GetBoard()), FenUtility::startFen);

    Manager(false, 1, 1, e2e4);  // the same game again, now with a legal move: still not played
    ASSERT_TRUE(
        FramesUntil([&] { return player->logUI.find("Manager updated") != player->logUI.rfind("Manager updated"); }));
    EXPECT_FALSE(player->thinking);
    EXPECT_FALSE(Logged("Started thinking"));

    Manager(false, 2, 1, e2e4);  // a new game is played
    ASSERT_TRUE(FramesUntil([&] { return Logged("Submitted Move"); })) << player->logUI;
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(VersusPlayerTest, TheSameGameNumberKeepsThePosition) {
    Manager(false, 1, 1, e2e4);
    ASSERT_TRUE(FramesUntil([&] { return Logged("Submitted Move"); }));
    Manager(false, 1, 2, Move(OwnFile().lastMove));  // the manager relays our own move: not our ply
    ASSERT_TRUE(
        FramesUntil([&] { return player->logUI.find("Manager updated") != player->logUI.rfind("Manager updated"); }));
    EXPECT_EQ(player->GetBoard().plyCount, 2);
    EXPECT_EQ(player->logUI.find("Game 1 started"), player->logUI.rfind("Game 1 started"));
}

// Settings that deepen without a fixed depth would search for ever on the main thread; the
// player stops such a search after the settings' search time.
TEST_F(VersusPlayerTest, ASearchWithoutADepthLimitStopsAfterTheSearchTime) {
    player.reset();
    AISettings deepening;
    deepening.useIterativeDeepening = true;
    deepening.useTranspositionTable = true;
    deepening.searchTimeMillis = 200;
    player = std::make_unique<VersusPlayer>("Deepening", deepening, *communication);
    player->Start();
    Manager(true, 1, 0, Move());
    const bool submitted = FramesUntil([&] { return Logged("Submitted Move"); });
    EXPECT_TRUE(submitted) << player->logUI;
    EXPECT_NE(OwnFile().lastMove, 0);
    player.reset();  // before the settings it uses
}

TEST_F(VersusPlayerTest, RefusesANameThatCouldLeaveTheFolder) {
    EXPECT_THROW(VersusPlayer("../../etc", settings, *communication), std::invalid_argument);
}

TEST_F(VersusPlayerTest, PlayersStartingTogetherGetDifferentIds) {
    // Files of other players hold the ids of the next few hundred milliseconds.
    const int now = MatchClock::TickCount();
    for (int id = now; id < now + 300; id++) communication->WritePlayerInfo(PlayerInfo{"Other", id, 0, 0});
    VersusPlayer second("Second", settings, *communication);
    second.Start();
    EXPECT_TRUE(second.playerInfo.id < now || second.playerInfo.id >= now + 300) << second.playerInfo.id;
}

}  // namespace
