// "Ai2D": the computer's moves shown on the board, the board seen from black's side when
// player 1 plays black, the U key taking back on both boards, and a game that nothing the
// player does mid-search or mid-slide can break. The computer is held through its search
// (endless until released, or a number of positions), never timed on the wall clock.
#include "FlatGame.h"
#include "ScopedDataFolder.h"
#include "choices/ComputerLevel.h"
#include "choices/PlayerRating.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "game/GameOverScreen.h"
#include "platform/Time.h"
#include "platform/storage/Preferences.h"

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
    // The computer thinks until Release: the player's taps and keys land mid-search.
    void Hold() { testing_support::HoldComputer(*game().aiSettings); }
    void Release() { testing_support::ReleaseComputer(*game().aiSettings); }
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
    EXPECT_EQ(clocks().turn(), std::optional<bool>(true)) << "the computer, player 2, plays white";

    ASSERT_TRUE(WaitForComputer());
    EXPECT_EQ(game().moves.size(), 1u);
    EXPECT_FALSE(board().WhiteToMove);
    EXPECT_EQ(view().lastMadeMove, game().moves.back()) << "the computer's move is marked";
    EXPECT_EQ(clocks().turn(), std::optional<bool>(false)) << "player 1's turn";

    Hold();
    const std::string black = board().Square[BoardRepresentation::IndexFromCoord(4, 6)] ? "e7e5" : "d7d5";
    Play(black);
    ASSERT_EQ(game().moves.size(), 2u) << "the computer thinks until released";
    EXPECT_EQ(BoardRepresentation::SquareNameFromIndex(game().moves[1].TargetSquare()), black.substr(2, 2));
    Release();
    ASSERT_TRUE(WaitForComputer());
    EXPECT_EQ(game().moves.size(), 3u);
    ExpectBoardsAgree();
    EXPECT_TRUE(Shown(&hud().undoBtn->gameObject())) << "the take-back of the person's move and the reply";
}

// However fast the computer finds its move (a book move here), it starts half a second after
// the player's move has slid into place, or after the game has begun when the computer opens.
TEST_F(ComputerGame, TheReplyComesHalfASecondAfterThePlayersMoveHasSlidIntoPlace) {
    // Game time from now until the computer has moved, with its move found before any frame runs.
    const auto secondsUntilTheReply = [this] {
        const double from = platform::Time::time();
        EXPECT_TRUE(testing_support::ComputerMoveReady(game()));
        const std::size_t before = game().moves.size();
        for (int frames = 0; game().moves.size() == before && frames < 600; frames++) Frames(1);
        return platform::Time::time() - from;
    };
    for (const std::string colour : {"white", "black"}) {
        SCOPED_TRACE("player 1 plays " + colour);
        Start(Computer(colour));
        if (colour == "white") {
            Tap("e2");
            Tap("e4");
            for (int frames = 0; view().sliding() && frames < 60; frames++) Frames(1);
        }
        const double waited = secondsUntilTheReply();
        EXPECT_GE(waited, GameManagerBase::computerReplyPauseSeconds - frameTime / 2);
        EXPECT_LE(waited, GameManagerBase::computerReplyPauseSeconds + 2 * frameTime);
    }
}

TEST_F(ComputerGame, TheUKeyTakesBackTheComputersReplyAndTheMoveBeforeOnBothBoards) {
    Start(Computer());
    Hold();
    Play("e2e4");
    ASSERT_TRUE(game().computerToMove());
    t->input->Stroke(platform::KeyCode::U);
    EXPECT_EQ(game().moves.size(), 1u) << "nothing while the computer thinks";
    Release();
    ASSERT_TRUE(WaitForComputer());
    ASSERT_EQ(game().moves.size(), 2u);
    t->input->Stroke(platform::KeyCode::U);
    EXPECT_EQ(game().moves.size(), 0u);
    EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::startFen);
    ExpectBoardsAgree();
    EXPECT_TRUE(board().WhiteToMove);
    Play("d2d4");
    Release();
    ASSERT_TRUE(WaitForComputer());
    ExpectBoardsAgree();
}

// A game against a rated level moves the player's rating when it ends; one with a take-back
// does not.
TEST_F(ComputerGame, AFinishedGameWithoutATakeBackRatesThePlayer) {
    testing_support::ScopedDataFolder dataFolder;
    platform::Preferences::Reload();
    choices::ComputerLevel::Choose("Beginner");
    GameChoices mateInOne = Computer();
    mateInOne.fen = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1";

    Start(mateInOne);
    Play("h2h3");
    ASSERT_TRUE(WaitForComputer());
    t->input->Stroke(platform::KeyCode::U);
    ASSERT_EQ(game().moves.size(), 0u);
    Play("a1a8");
    ASSERT_EQ(game().gameResult, Result::BlackIsMated);
    EXPECT_FALSE(game().ratingChange().has_value()) << "a take-back was used";
    EXPECT_TRUE(choices::PlayerRating::History().empty());

    Start(mateInOne);
    Play("a1a8");
    ASSERT_EQ(game().gameResult, Result::BlackIsMated);
    ASSERT_TRUE(game().ratingChange().has_value());
    EXPECT_GT(game().ratingChange()->after.rating, game().ratingChange()->before.rating);
    EXPECT_EQ(choices::PlayerRating::History().size(), 1u);
    Seconds(3);
    ASSERT_TRUE(Shown(hud().gameOverPanel));
    EXPECT_EQ(GameOverScreen::instance->rating->text, GameOverScreen::RatingChangeText(*game().ratingChange()));
    t.reset();
    platform::Preferences::Reload();
}

TEST_F(ComputerGame, TapsWhileTheComputerThinksMoveNothing) {
    Start(Computer());
    Hold();
    Play("e2e4");
    ASSERT_TRUE(game().computerToMove());
    EXPECT_TRUE(game().RealTimeNeeded()) << "counted frames keep to the wall clock while it thinks";
    for (const char* move : {"d2d4", "e7e5", "g8f6"}) Play(move);
    Release();
    ASSERT_TRUE(WaitForComputer());
    EXPECT_EQ(game().moves.size(), 2u);
    EXPECT_EQ(PieceOn("d2"), Piece::Pawn | Piece::White);
    ExpectBoardsAgree();
}

TEST_F(ComputerGame, PausingMidSearchLetsTheSearchFinish) {
    Start(Computer());
    Hold();
    Play("e2e4");
    hud().pauseButton();
    Seconds(1);
    ASSERT_TRUE(game().computerToMove());
    Release();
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
    for (int move = 1; move <= 4; move++) ASSERT_TRUE(testing_support::PlayComputerMove(game(), [this] { Frames(1); }));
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
        Hold();
        Tap("e2");
        Tap("e4");
        Seconds(c.after);
        ASSERT_TRUE(game().computerToMove());
        if (c.toMenu) {
            hud().BacktoMenu();
            Frames(2);
            EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "MenuScene");
            EXPECT_EQ(platform::GameObject::FindObjectOfType<GameManagerBase>(), nullptr) << "no game left running";
            continue;
        }
        hud().Restart();
        Frames(2);
        EXPECT_EQ(game().moves.size(), 0u);
        EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::startFen);
        EXPECT_FALSE(game().computerToMove());
        testing_support::QuickComputer(*game().aiSettings);  // the new scene's computer
        Play("e2e4");
        ASSERT_TRUE(WaitForComputer());
        ExpectBoardsAgree();
    }
}

}  // namespace
}  // namespace game_testing
