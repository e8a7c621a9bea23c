// "Ai2D": the computer's moves shown on the board, the board seen from black's side when
// player 1 plays black, the U key taking back on both boards, and a game that nothing the
// player does mid-search or mid-slide can break.
#include "FlatGame.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "game/FramePacing.h"

namespace game_testing {
namespace {

class ComputerGame : public FlatGame {
protected:
    GameChoices Computer(const std::string& p1Color = "white") {
        GameChoices choices;
        choices.computer = true;
        choices.p1Color = p1Color;
        return choices;
    }
    // Frames until one more move has been made, by whichever side; false after ten seconds.
    bool WaitForComputerMove() {
        const std::size_t before = game().moves.size();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (game().moves.size() == before) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The two boards agree on the position.
    void ExpectBoardsAgree() const {
        EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::CurrentFen(game().searchPosition()));
        EXPECT_EQ(board().ZobristKey, game().searchPosition().ZobristKey);
    }
};

TEST_F(ComputerGame, WithPlayerOneBlackTheComputerOpensAndTheBoardIsSeenFromBlacksSide) {
    Start(Computer("black"));
    EXPECT_EQ(game().whitePlayerType, GameManagerBase::PlayerType::AI);
    EXPECT_EQ(game().blackPlayerType, GameManagerBase::PlayerType::Human);
    // h8 nearest the bottom left corner of the screen, a1 at the top right.
    EXPECT_LT(ScreenPoint("h8").x, ScreenPoint("a8").x);
    EXPECT_LT(ScreenPoint("h8").y, ScreenPoint("h1").y);
    EXPECT_TRUE(hud().startP2Timer) << "the computer, player 2, is to move";

    ASSERT_TRUE(WaitForComputer());
    EXPECT_EQ(game().moves.size(), 1u);
    EXPECT_FALSE(board().WhiteToMove);
    EXPECT_EQ(view().lastMadeMove, game().moves.back()) << "the computer's move is marked";
    EXPECT_TRUE(hud().startP1Timer);

    const std::string black = board().Square[BoardRepresentation::IndexFromCoord(4, 6)] ? "e7e5" : "d7d5";
    Play(black);
    // Our move is recorded; the computer may have answered it already (its book move comes on
    // the wall clock, a quarter of a second later, and a slow machine takes that long for the
    // frames of our move's slide).
    ASSERT_GE(game().moves.size(), 2u);
    EXPECT_EQ(BoardRepresentation::SquareNameFromIndex(game().moves[1].TargetSquare()), black.substr(2, 2));
    ASSERT_TRUE(WaitForComputer());
    EXPECT_EQ(game().moves.size(), 3u);
    ExpectBoardsAgree();
    EXPECT_FALSE(Shown(&hud().undoBtn->gameObject())) << "no undo button against the computer";
}

TEST_F(ComputerGame, TheUKeyTakesBackTheComputersReplyAndTheMoveBeforeOnBothBoards) {
    Start(Computer());
    game().aiSettings->useBook = false;
    game().aiSettings->searchTimeMillis = 2000;  // long enough to still be thinking after the taps
    Play("e2e4");
    ASSERT_TRUE(game().computerToMove());
    t->input->Stroke(platform::KeyCode::U);
    EXPECT_EQ(game().moves.size(), 1u) << "nothing while the computer thinks";
    ASSERT_TRUE(WaitForComputer());
    ASSERT_EQ(game().moves.size(), 2u);
    t->input->Stroke(platform::KeyCode::U);
    EXPECT_EQ(game().moves.size(), 0u);
    EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::startFen);
    ExpectBoardsAgree();
    EXPECT_TRUE(board().WhiteToMove);
    Play("d2d4");
    ASSERT_TRUE(WaitForComputer());
    ExpectBoardsAgree();
}

TEST_F(ComputerGame, TapsWhileTheComputerThinksMoveNothing) {
    Start(Computer());
    game().aiSettings->useBook = false;
    game().aiSettings->searchTimeMillis = 2000;  // long enough to still be thinking after the taps
    Play("e2e4");
    ASSERT_TRUE(game().computerToMove());
    EXPECT_TRUE(FramePacing::computerThinking);
    for (const char* move : {"d2d4", "e7e5", "g8f6"}) Play(move);
    ASSERT_TRUE(WaitForComputer());
    EXPECT_EQ(game().moves.size(), 2u);
    EXPECT_EQ(PieceOn("d2"), Piece::Pawn | Piece::White);
    ExpectBoardsAgree();
}

TEST_F(ComputerGame, PausingMidSearchLetsTheSearchFinish) {
    Start(Computer());
    game().aiSettings->useBook = false;
    Play("e2e4");
    hud().pauseButton();
    ASSERT_TRUE(WaitForComputer());
    EXPECT_EQ(game().moves.size(), 2u);
    hud().ResumeBtn();
    ExpectBoardsAgree();
}

TEST_F(ComputerGame, NewGamesForAButtonSetTheSidesAndTheView) {
    Start(Computer());
    game().NewGame(false);
    EXPECT_EQ(game().whitePlayerType, GameManagerBase::PlayerType::AI);
    EXPECT_FALSE(view().whiteIsBottom) << "the human's colour at the bottom";
    ASSERT_TRUE(WaitForComputer());
    EXPECT_EQ(game().moves.size(), 1u);

    game().NewComputerVersusComputerGame();
    EXPECT_TRUE(view().whiteIsBottom);
    EXPECT_EQ(game().moves.size(), 0u);
    for (int move = 1; move <= 4; move++) ASSERT_TRUE(WaitForComputerMove());
    EXPECT_GE(game().moves.size(), 4u) << "both sides play";
}

TEST_F(ComputerGame, RestartingOrLeavingMidSearchOrMidSlideStartsClean) {
    struct Case {
        const char* name;
        bool toMenu;
        float after;  // seconds after the move
    };
    for (const Case& c : {Case{"restart mid-search", false, 0.02f}, Case{"restart mid-slide", false, 0.05f},
                          Case{"menu mid-search", true, 0.02f}}) {
        SCOPED_TRACE(c.name);
        Start(Computer());
        game().aiSettings->useBook = false;
        game().aiSettings->searchTimeMillis = 2000;
        Tap("e2");
        Tap("e4");
        Seconds(c.after);
        ASSERT_TRUE(game().computerToMove());
        if (c.toMenu) {
            hud().BacktoMenu();
            Frames(2);
            EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "MenuScene");
            EXPECT_FALSE(FramePacing::computerThinking);
            continue;
        }
        hud().Restart();
        Frames(2);
        EXPECT_EQ(game().moves.size(), 0u);
        EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::startFen);
        EXPECT_FALSE(game().computerToMove());
        Play("e2e4");
        ASSERT_TRUE(WaitForComputer());
        ExpectBoardsAgree();
    }
}

}  // namespace
}  // namespace game_testing
