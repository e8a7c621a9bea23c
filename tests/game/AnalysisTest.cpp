// The analysis board, scene "Analysis", on the headless backend: the clock pair following the
// side to move and stopping at the end, the engine's diagnostics (a book reply, a searched one
// seen from white's side), the E key's export, a new game as black, the take-back, and the
// panels beside the board on phones and tablets held either way.
#include "BoardGestures.h"
#include "DevLogCapture.h"
#include "FramesUntil.h"
#include "PanelsBesideTheBoard.h"
#include "ScreenShapes.h"
#include "TestApp.h"
#include "core/FenUtility.h"
#include "game/Clock.h"
#include "game/GameExport.h"
#include "game/GameManager.h"
#include "game/scenes/AnalysisScene.h"
#include "notation/PGNCreator.h"
#include "platform/Application.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using PlayerType = GameManagerBase::PlayerType;

// Each test starts the scene afresh with short searches. Moves are made by dragging pieces on the
// board and commands by pressing named buttons, while the results are read from the GameManager,
// its clocks and labels, and the captured log. When the computer is to reply, WaitForComputer has
// to come before any check on its move.
class AnalysisBoard : public ::testing::Test {
protected:
    // Declared before the app, so it is already there when the scene loads and is destroyed after
    // the app.
    testing_support::DevLogCapture log;
    std::unique_ptr<platform::testing::TestApp> t;

    void SetUp() override {
        t = std::make_unique<platform::testing::TestApp>(
            std::vector<platform::SceneDefinition>{{"Analysis", BuildAnalysisScene}}, 1.0f / 60);
        t->app->LoadFirstScene(0);
        // The settings can be reached only once the scene has created the GameManager. This comes
        // before the first frame, so the searches that follow keep to 50 ms.
        game().aiSettings->searchTimeMillis = 50;
        t->Frames(1);
    }

    // Valid only after SetUp has loaded the scene, as instance is dereferenced without a check.
    GameManager& game() const { return *GameManager::instance; }
    Clock& whiteClock() const { return *game().whiteClock; }
    Clock& blackClock() const { return *game().blackClock; }
    void Drag(const std::string& move) { testing_support::DragPiece(*t, *game().boardUI, move); }
    void Press(const std::string& button) {
        platform::GameObject* object = platform::GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<platform::Button>()->onClick.Invoke();
        t->Frames(1);
    }
    // Frames until the computer has moved (it thinks on its own thread, on the wall clock).
    bool WaitForComputer() {
        // The result tells whether the move came in time, so callers assert it before they read
        // the reply.
        return testing_support::FramesUntil([this] { t->Frames(1); }, [this] { return !game().computerToMove(); });
    }
    // Compares whole lines, so part of a longer line does not count.
    bool Logged(const std::string& line) const {
        const auto lines = log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(AnalysisBoard, TheClocksFollowTheSideToMoveAndStopWhenTheGameEnds) {
    // With two human players no reply comes between the drags, so the test makes the moves of both
    // sides.
    game().NewGame(PlayerType::Human, PlayerType::Human);
    // Thirty frames of a sixtieth of a second take half a second off white's clock. 599.5 seconds
    // show as 09:59, while black's stays at 10:00.
    t->Frames(30);
    EXPECT_TRUE(whiteClock().isTurnToMove);
    EXPECT_FALSE(blackClock().isTurnToMove);
    EXPECT_EQ(whiteClock().timerUI->text, "09:59");
    EXPECT_EQ(blackClock().timerUI->text, "10:00");

    Drag("f2f3");
    EXPECT_FALSE(whiteClock().isTurnToMove);
    EXPECT_TRUE(blackClock().isTurnToMove);
    // The clock's displays: minutes and seconds, and below ten seconds the tenths in small type.
    blackClock().secondsRemaining = 65.45f;
    t->Frames(1);
    // The frame takes about 0.017 off 65.45, and the fraction is dropped: one minute and five
    // seconds.
    EXPECT_EQ(blackClock().timerUI->text, "01:05");
    blackClock().secondsRemaining = 8.78f;
    t->Frames(1);
    // About 8.763 seconds are left, so the tenths are cut and not rounded, which would give .8.
    EXPECT_EQ(blackClock().timerUI->text, "00:08<size=48>.7</size>");
    EXPECT_EQ(blackClock().timerUI->color, blackClock().lowTimeCol);

    // With f2f3 already played, these moves complete the shortest mate, so white is mated on its
    // own turn.
    for (const char* move : {"e7e5", "g2g4", "d8h4"}) Drag(move);
    EXPECT_EQ(game().gameResult, Result::WhiteIsMated);
    EXPECT_EQ(game().resultUI->text, "Checkmate!");
    const std::string white = whiteClock().timerUI->text;
    // Two seconds of frames: a clock still running would show a different time afterwards.
    t->Frames(120);
    EXPECT_FALSE(whiteClock().isTurnToMove) << "no clock runs on after the mate";
    EXPECT_FALSE(blackClock().isTurnToMove);
    EXPECT_EQ(whiteClock().timerUI->text, white);

    Drag("e2e4");
    EXPECT_EQ(game().gameMoves.size(), 4u) << "no move after the game has ended";
    EXPECT_TRUE(Logged("Game Over"));
    EXPECT_FALSE(Logged("On Move")) << "the analysis board writes no turn lines";
    EXPECT_FALSE(Logged("Result::WhiteIsMated"));
}

TEST_F(AnalysisBoard, TheComputersBookReplyIsShownInTheDiagnostics) {
    Drag("e2e4");
    ASSERT_TRUE(game().computerToMove());
    ASSERT_TRUE(WaitForComputer());
    ASSERT_EQ(game().gameMoves.size(), 2u);
    // One more frame, so that the label shows the reply before it is read.
    t->Frames(1);

    Board beforeReply;
    beforeReply.LoadStartPosition();
    // The notation of a move depends on the position it is played from, so the board is taken to
    // just before the reply and no further.
    beforeReply.MakeMove(game().gameMoves[0], false);
    const std::string reply = PGNCreator::NotationFromMove(beforeReply, game().gameMoves[1]);
    const std::string text = game().aiDiagnosticsUI->text;
    EXPECT_EQ(text, game().DiagnosticsLine());
    EXPECT_NE(text.find(">Version 1.0\n"), std::string::npos) << text;
    EXPECT_NE(text.find(">Eval: Book\n"), std::string::npos) << text;
    EXPECT_NE(text.find(">Move: " + reply), std::string::npos) << text;
    EXPECT_EQ(game().boardUI->lastMadeMove, game().gameMoves[1]) << "the reply is marked on the board";
}

// Black, a queen up, searches; the evaluation stays white's (negative) whoever is to move.
TEST_F(AnalysisBoard, ASearchedEvaluationIsAlwaysWhitesView) {
    // Without this the computer might answer from its book, and there would be no searched score
    // to look at.
    game().aiSettings->useBook = false;
    game().loadCustomPosition = true;
    // White has no queen, so black is far ahead and the score must be negative from white's side.
    // The position is set before NewGame, which starts from it.
    game().customPosition = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNB1KBNR w KQkq - 0 3";
    game().NewGame(true);
    t->Frames(1);
    // A quiet human move that passes the turn to the computer, which plays black.
    Drag("a2a3");
    ASSERT_TRUE(game().computerToMove());
    ASSERT_TRUE(WaitForComputer());
    t->Frames(2);
    const std::string text = game().aiDiagnosticsUI->text;
    EXPECT_NE(text.find(">Eval: -"), std::string::npos) << text;
    // Depth 0 would mean that the score shown rests on no finished iteration.
    EXPECT_EQ(text.find(">Depth Searched: 0\n"), std::string::npos) << "a search has completed a depth: " << text;
}

TEST_F(AnalysisBoard, TheEKeyAndTheExportButtonOpenThePastePageAndFillTheClipboard) {
    game().NewGame(PlayerType::Human, PlayerType::Human);
    for (const char* move : {"e2e4", "d7d5", "e4d5", "d8d5", "b1c3"}) Drag(move);
    t->input->Stroke(platform::KeyCode::E);
    // The text ends in a space, and that space has to turn up encoded at the end of the address as
    // well.
    const std::string pgn = "1. e4 d5 2. exd5 Qxd5 3. Nc3 ";
    ASSERT_EQ(t->parts.window->openedUrls.size(), 1u);
    EXPECT_EQ(t->parts.window->openedUrls[0],
              "https://lichess.org/paste?pgn=1.%20e4%20d5%202.%20exd5%20Qxd5%203.%20Nc3%20");
    EXPECT_EQ(platform::Application::GetClipboard(), pgn);
    const platform::GameObject* note = platform::GameObject::Find("Export Note");
    ASSERT_NE(note, nullptr);
    EXPECT_NE(note->GetComponent<platform::Label>()->text.find("clipboard"), std::string::npos);

    // The address is read at the time of the export, so a change made during the game counts. It
    // ends in a slash, and the result must have just one before "paste".
    game().exportSiteAddress = "https://example.org/";
    Press("Export");
    // The window keeps every address it was given, so the second export is found at index 1.
    ASSERT_EQ(t->parts.window->openedUrls.size(), 2u);
    EXPECT_EQ(t->parts.window->openedUrls[1].rfind("https://example.org/paste?pgn=1.%20e4%20", 0), 0u);
}

TEST_F(AnalysisBoard, PlayingBlackTurnsTheBoardAndTheComputerOpens) {
    // Lets a second and a half run off white's clock first. Only a reset can then bring it back
    // above 599.9, a limit that leaves room for the frame Press runs.
    t->Frames(90);
    Press("Play Black");
    EXPECT_FALSE(game().boardUI->whiteIsBottom);
    EXPECT_EQ(game().whitePlayerType, PlayerType::AI);
    EXPECT_GT(whiteClock().secondsRemaining, 599.9f) << "the clocks are full again";
    const auto* whiteCard = whiteClock().GetComponent<platform::RectTransform>();
    const auto* blackCard = blackClock().GetComponent<platform::RectTransform>();
    // Screen y grows upwards, so the smaller value is the lower card.
    EXPECT_LT(blackCard->GetScreenCorners()[0].y, whiteCard->GetScreenCorners()[0].y) << "black's clock at the bottom";
    ASSERT_TRUE(WaitForComputer());
    EXPECT_EQ(game().gameMoves.size(), 1u);
    // White's opening move has been made, so the turn has passed to the human as black.
    EXPECT_FALSE(game().board().WhiteToMove);
}

TEST_F(AnalysisBoard, TakeBackUndoesTheComputersReplyAndTheMoveBefore) {
    Drag("d2d4");
    ASSERT_TRUE(WaitForComputer());
    ASSERT_EQ(game().gameMoves.size(), 2u);
    // One press takes back two half-moves, the computer's reply and the human's d2d4, so that the
    // human is to move again.
    Press("Take back");
    EXPECT_TRUE(game().gameMoves.empty());
    EXPECT_EQ(FenUtility::CurrentFen(game().board()), FenUtility::startFen);
    // The search keeps a position of its own. If only the board shown were taken back, the next
    // search would start from the wrong place.
    EXPECT_EQ(FenUtility::CurrentFen(game().searchPosition()), FenUtility::startFen);
    Drag("e2e4");
    EXPECT_EQ(game().gameMoves.size(), 1u) << "the human moves again";
}

TEST_F(AnalysisBoard, ThePanelsStandBesideTheBoardOnEveryScreen) {
    for (const auto& [width, height] : testing_support::kScreenShapes) {
        // Adds the screen size to every failure below, as the loop runs the same checks for each
        // shape.
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        t->parts.window->Resize(width, height);
        // Frames for the layout to follow the new window size before the panels are measured.
        t->Frames(2);
        testing_support::ExpectPanelsBesideTheBoard(*game().boardUI,
                                                    platform::GameObject::Find("Analysis HUD")->transform());
    }
}

}  // namespace
