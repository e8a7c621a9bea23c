// The puzzle screen, scene "Puzzles", on the headless backend with a few puzzles of its own:
// the opponent's move sliding in, right and wrong moves by drag, hints, the solution, retry,
// the modes, the record kept in the data folder, the 3D board by taps, the way back, and the
// panels beside the board on phones and tablets held either way.
#include "BoardGestures.h"
#include "DevLogCapture.h"
#include "FramesUntil.h"
#include "PanelsBesideTheBoard.h"
#include "ScopedDataFolder.h"
#include "ScreenShapes.h"
#include "TestApp.h"
#include "core/FenUtility.h"
#include "game/keeping/GameArchive.h"
#include "game/puzzles/PuzzleHud.h"
#include "game/puzzles/PuzzleManager.h"
#include "game/scenes/PuzzleScene.h"
#include "notation/LongAlgebraicNotation.h"
#include "platform/Application.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "puzzles/PuzzleCsv.h"
#include "view/Board3DView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Stage = PuzzleManager::Stage;
using Mode = PuzzleManager::Mode;

// Each list of moves begins with the opponent's, so the side to move in the FEN is the one that
// does not solve: back1 has black to move, then white solves with d2d8 and d1d8. The tests find
// these puzzles by id and lean on their ratings: the streak test needs mate1 (900) to come before
// back1 (1500), and the theme test needs fork1 to be the one puzzle tagged fork.
std::vector<Puzzle> Puzzles() {
    return {
        // Black's rook leaves the back rank; a rook sacrifice, then mate (white solves).
        PuzzleCsv::Read("back1,r5k1/5ppp/8/8/8/8/3R1PPP/3R2K1 b - - 0 1,a8b8 d2d8 b8d8 d1d8,1500,80,0,0,"
                        "backRankMate mate mateIn2 sacrifice short,,"),
        // A knight forks king and rook (white solves).
        PuzzleCsv::Read("fork1,r3k3/7p/8/3N4/8/8/8/4K3 b - - 0 1,h7h6 d5c7 e8d7 c7a8,1700,80,0,0,fork short,,"),
        // Black mates on the first rank with either rook (black solves, so black sits at the
        // bottom).
        PuzzleCsv::Read("mate1,6k1/8/8/8/1N6/rr6/5PPP/6K1 w - - 0 1,b4c6 a3a1,900,80,0,0,mate mateIn1 oneMove,,"),
    };
}

// Runs the real puzzle scene in a test app and looks at it through its PuzzleManager. A test calls
// Open first, picks a puzzle with Until, waits with StepUntil for the stage it needs and then acts
// by Drag or Press. Members are destroyed in reverse order, so the app in t goes before the log
// capture and the data folder it runs with; keep t declared last.
class PuzzleScreen : public ::testing::Test {
protected:
    testing_support::ScopedDataFolder folder;
    testing_support::DevLogCapture log;
    std::unique_ptr<platform::testing::TestApp> t;

    // A test that wants a saved preference or an archived game must set it before calling this,
    // because the scene is built here. The caller's progress and mistakes stand in for a record on
    // disk.
    void Open(PuzzleProgress progress = {}, std::vector<Puzzle> mistakes = {}) {
        platform::Preferences::Reload();
        // MenuScene has no builder and is listed only so that leaving the puzzles has a scene to
        // go to. One frame is 1/60 of a second, which the frame counts below rely on.
        t = std::make_unique<platform::testing::TestApp>(
            std::vector<platform::SceneDefinition>{{"MenuScene", nullptr}, {"Puzzles", BuildPuzzleScene}}, 1.0f / 60);
        t->app->LoadFirstScene(1);
        // The library and the seed go in after the scene is loaded but before its first frame, so
        // the first puzzle is already chosen from the three above and in the mode the given
        // progress names. Running a frame before this would start on another library.
        manager().library.emplace(Puzzles(), std::move(mistakes), std::move(progress));
        manager().seed = 5;
        t->Frames(1);
    }
    // Looked up afresh on each call and dereferenced without a null check, so it may be used only
    // while the puzzle scene is the active one, not after Escape has led back to the menu.
    PuzzleManager& manager() const { return *platform::GameObject::FindObjectOfType<PuzzleManager>(); }
    const BoardView& view() const { return *manager().view; }
    std::string Status() const { return manager().hud->status->text; }
    // Frames until the screen reaches a stage (two seconds of game time at most).
    bool StepUntil(Stage stage, Stage orStage) {
        // The stage is tested before each frame, so a stage already reached costs no game time.
        // 120 frames at 1/60 of a second make the two seconds; a caller that gets false has to
        // fail by itself, which is why the tests wrap this in ASSERT_TRUE.
        for (int frame = 0; frame < 120; frame++) {
            if (manager().stage() == stage || manager().stage() == orStage) return true;
            t->Frames(1);
        }
        return false;
    }
    bool StepUntil(Stage stage) { return StepUntil(stage, stage); }
    // The move is given as its from and to squares, such as d2d8, and goes through the board view
    // like a player's drag. Wait for PlayerToMove first.
    void Drag(const std::string& move) { testing_support::DragPiece(*t, view(), move); }
    // Raises the click event directly instead of tapping the screen, so neither the button's place
    // nor its interactable flag plays a part; the test of Analyse checks that flag separately. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void Press(const std::string& button) {
        platform::GameObject* object = platform::GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<platform::Button>()->onClick.Invoke();
        t->Frames(1);
    }
    // Plays the puzzle shown to its end with its own moves.
    void Solve() {
        // For back1 the loop drags d2d8, waits out the reply b8d8, then drags d1d8 and ends. The
        // expected move is asked for anew on each round because it changes with every move played.
        // It also works from the middle of a puzzle, as after a miss or a retry.
        while (manager().stage() != Stage::Solved) {
            // Solved is accepted as well, so that a puzzle that ends during the wait is not
            // reported as a timeout. A real timeout returns from here and ends the loop.
            ASSERT_TRUE(StepUntil(Stage::PlayerToMove, Stage::Solved));
            if (manager().stage() == Stage::Solved) break;
            Drag(LongAlgebraicNotation::FromMove(manager().attempt()->ExpectedMove()));
        }
    }
    // Loads a puzzle of the test's own by id, through Next until it comes.
    void Until(const std::string& id) {
        // Ten presses are the limit, so a puzzle that never comes up fails the check below instead
        // of looping for ever. The puzzle shown is tested first: if it is already the right one,
        // nothing is pressed.
        for (int i = 0; i < 10 && manager().puzzle()->id != id; i++) Press("Next");
        ASSERT_EQ(manager().puzzle()->id, id);
    }
};

TEST_F(PuzzleScreen, TheOpponentMovesFirstAndARightMoveIsAnswered) {
    Open();
    Until("back1");
    EXPECT_EQ(manager().stage(), Stage::OpponentMoving);
    EXPECT_EQ(Status(), "Black moves first. Watch.");
    ASSERT_TRUE(StepUntil(Stage::PlayerToMove));
    // Black's a8b8 has been played: the back rank, r5k1 in the puzzle's FEN, now reads 1r4k1.
    EXPECT_EQ(FenUtility::CurrentFen(manager().shownBoard()).substr(0, 10), "1r4k1/5ppp");
    EXPECT_EQ(Status(), "Your turn: find the best move for White.");
    EXPECT_TRUE(view().whiteIsBottom);

    Drag("d2d8");
    EXPECT_EQ(manager().stage(), Stage::Replying);
    EXPECT_EQ(Status(), "Right! Keep going.");
    ASSERT_TRUE(StepUntil(Stage::PlayerToMove));
    // Squares count from a1 as 0, eight to a rank, so d8 is 7 * 8 + 3 = 59.
    EXPECT_EQ(manager().shownBoard().Square[59], Piece::Rook | Piece::Black) << "the rook took back on d8";
    Drag("d1d8");
    // No frames are awaited here: the last move of the line has no reply, so the drag itself ends
    // the puzzle.
    EXPECT_EQ(manager().stage(), Stage::Solved);
    EXPECT_EQ(Status(), "Solved! On to the next one.");

    const PuzzleProgress& progress = manager().puzzles().Progress();
    // The record starts at 1500 and a first-try solve raises it. The plus sign expected further
    // down depends on this gain.
    EXPECT_GT(progress.Rating(), 1500);
    ASSERT_EQ(progress.history.size(), 1u);
    EXPECT_TRUE(progress.history.back().solved);
    EXPECT_EQ(manager().hud->ratingValue->text, std::to_string(progress.Rating()));
    EXPECT_EQ(manager().hud->ratingChange->text, "+" + std::to_string(*manager().lastChange()));
    // The themes show once it is over.
    EXPECT_NE(manager().hud->puzzleBody->text.find("Back rank mate"), std::string::npos);
}

TEST_F(PuzzleScreen, AnalyseOpensTheAnalysisBoardOnceItIsOverAndOnlyWhenThereIsOne) {
    Open();
    Until("back1");
    Solve();
    const auto analyse = [&] { return platform::GameObject::Find("Analyse")->GetComponent<platform::Button>(); };
    EXPECT_FALSE(analyse()->interactable) << "no analysis board: the button would do nothing";

    std::string analysed;
    // The manager keeps this callback, which writes to a local variable by reference, so it must
    // not be called after the test body ends. Setting it is what makes an analysis board
    // available.
    manager().analyse = [&](const std::string& fen) { analysed = fen; };
    Press("Retry");
    ASSERT_TRUE(StepUntil(Stage::PlayerToMove));
    EXPECT_FALSE(analyse()->interactable) << "not while the puzzle is played";
    Solve();
    t->Frames(1);
    EXPECT_TRUE(analyse()->interactable);
    Press("Analyse");
    // The position handed over is the one on the board at the end, not the one the puzzle began
    // with.
    EXPECT_EQ(analysed, FenUtility::CurrentFen(manager().shownBoard()));
}

TEST_F(PuzzleScreen, AWrongMoveIsShownThenTakenBackAndCountsAsAMiss) {
    Open();
    Until("back1");
    ASSERT_TRUE(StepUntil(Stage::PlayerToMove));
    const std::string before = FenUtility::CurrentFen(manager().shownBoard());
    Drag("h2h3");
    EXPECT_EQ(manager().stage(), Stage::ShowingWrongMove);
    EXPECT_EQ(Status(), "Not this move. It is taken back: try again.");
    EXPECT_NE(FenUtility::CurrentFen(manager().shownBoard()), before) << "the wrong move is shown";
    ASSERT_TRUE(StepUntil(Stage::PlayerToMove));
    EXPECT_EQ(FenUtility::CurrentFen(manager().shownBoard()), before);
    EXPECT_LT(manager().puzzles().Progress().Rating(), 1500);
    // The miss is rated at once, before the puzzle is finished. This value is kept to show that
    // solving it afterwards neither changes the rating nor adds a second entry to the history.
    const int missed = manager().puzzles().Progress().Rating();

    Solve();
    EXPECT_EQ(Status(), "Solved, after a miss.");
    EXPECT_EQ(manager().puzzles().Progress().Rating(), missed) << "only the first try counts";
    EXPECT_EQ(manager().puzzles().Progress().history.size(), 1u);
}

TEST_F(PuzzleScreen, HintsTheSolutionAndRetry) {
    Open();
    Until("fork1");
    ASSERT_TRUE(StepUntil(Stage::PlayerToMove));
    Press("Hint");
    EXPECT_EQ(Status(), "Hint: move the marked piece.");
    Press("Hint");
    EXPECT_EQ(Status(), "Hint: play the marked move.");
    // The entry is in the history while the puzzle is still being played, so the result is settled
    // by the hint and not by how the puzzle ends.
    EXPECT_EQ(manager().puzzles().Progress().history.back().solved, false) << "a hint counts as a miss";

    Press("Solution");
    EXPECT_EQ(Status(), "The solution.");
    // The rest of the line plays by itself from here: d5c7, the reply e8d7, then c7a8, with no
    // drag from the test.
    ASSERT_TRUE(StepUntil(Stage::Solved));
    // The knight is on a8, the king on d7 and the pawn on h6 after h7h6.
    EXPECT_EQ(FenUtility::CurrentFen(manager().shownBoard()).substr(0, 9), "N7/3k4/7p") << "the knight took the rook";
    EXPECT_EQ(Status(), "That was the solution. Retry it, or go on.");

    // Taken after the hints have cost their points, so that the solve that follows the retry can
    // be compared with it.
    const int rating = manager().puzzles().Progress().Rating();
    Press("Retry");
    EXPECT_EQ(manager().puzzle()->id, "fork1");
    Solve();
    EXPECT_EQ(manager().puzzles().Progress().Rating(), rating) << "a retry is not rated again";
    EXPECT_EQ(manager().puzzles().Progress().history.size(), 1u);
}

TEST_F(PuzzleScreen, TheSolverSitsAtTheBottomAndAnyMateWillDo) {
    Open();
    Until("mate1");
    ASSERT_TRUE(StepUntil(Stage::PlayerToMove));
    EXPECT_FALSE(view().whiteIsBottom);
    EXPECT_EQ(Status(), "Your turn: find the best move for Black.");
    // The puzzle's own line has a3a1. The other rook mates on the same rank, and this must count
    // as solved on the first try, not as a wrong move.
    Drag("b3b1");
    EXPECT_EQ(manager().stage(), Stage::Solved);
    EXPECT_EQ(manager().attempt()->FirstTry(), true);
}

TEST_F(PuzzleScreen, ModesStreakThemesAndOwnPuzzles) {
    PuzzleProgress streak;
    // The mode is kept in the record as text, and the screen starts in the mode it finds there.
    streak.mode = "streak";
    Open(streak);
    // A streak starts from the easiest puzzle and climbs, unrated.
    EXPECT_EQ(manager().mode(), Mode::Streak);
    // Rated 900, the lowest of the three.
    EXPECT_EQ(manager().puzzle()->id, "mate1");
    Solve();
    EXPECT_EQ(manager().puzzles().Progress().streak, 1);
    EXPECT_EQ(manager().hud->ratingCaption->text, "Streak");
    Press("Next");
    EXPECT_EQ(manager().puzzle()->id, "back1");
    ASSERT_TRUE(StepUntil(Stage::PlayerToMove));
    Drag("h2h3");
    // One wrong move ends the streak at once, while the best streak keeps the 1 reached with
    // mate1.
    EXPECT_EQ(manager().puzzles().Progress().streak, 0);
    EXPECT_EQ(manager().puzzles().Progress().bestStreak, 1);
    EXPECT_EQ(manager().puzzles().Progress().Rating(), 1500) << "streaks are not rated";

    // Themes: the chooser opens; a theme keeps to its puzzles.
    Press("Themes");
    EXPECT_TRUE(manager().hud->themePanel->activeSelf());
    Press("Fork");
    EXPECT_FALSE(manager().hud->themePanel->activeSelf());
    EXPECT_EQ(manager().mode(), Mode::Theme);
    // Only one puzzle has the theme, so Next has to bring the same one again rather than leave the
    // theme or run out.
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(manager().puzzle()->id, "fork1");
        Press("Next");
    }
    EXPECT_NE(manager().hud->puzzleBody->text.find("Fork"), std::string::npos);

    // No puzzles of the player's own yet.
    Press("Your mistakes");
    // Open was given no mistakes and the data folder holds no games, so this mode has nothing to
    // show.
    EXPECT_EQ(manager().stage(), Stage::NoPuzzle);
    EXPECT_EQ(Status(), "No puzzles of your own yet: the blunders of the games you play come here.");
}

TEST_F(PuzzleScreen, TheBlundersOfThePlayersGamesBecomeTheirOwnPuzzles) {
    // Black (the player) did not take the queen the computer left on g4.
    GameArchive::AddText(
        "[Event \"Quillmate\"]\n[Site \"?\"]\n[Date \"2025.01.02\"]\n[Round \"-\"]\n"
        "[White \"Computer\"]\n[Black \"Ann\"]\n[Result \"*\"]\n[WhiteType \"program\"]\n\n"
        "1. e4 d5 2. Qg4 a6 3. Qf3 *\n",
        GameRecord::Clock::now());
    // The game is archived before the scene opens, and starting in this mode makes the screen look
    // through it.
    PuzzleProgress mistakes;
    mistakes.mode = "mistakes";
    Open(mistakes);
    EXPECT_EQ(manager().stage(), Stage::NoPuzzle);
    // Finding the text at position 0 makes this a test of how the status begins; what follows may
    // vary.
    EXPECT_EQ(Status().rfind("Looking through your games for your mistakes: game 1 of 1", 0), 0u) << Status();
    // The game is reviewed on the review's own threads; frames go on meanwhile.
    ASSERT_TRUE(testing_support::FramesUntil(
        [this] { t->Frames(1); }, [this] { return manager().stage() != Stage::NoPuzzle; }, std::chrono::seconds(120)));
    ASSERT_EQ(manager().puzzles().Mistakes().size(), 1u);
    // As in every puzzle the opponent's move comes first: the computer's queen goes to g4, and the
    // answer is the capture the player missed by playing a6.
    EXPECT_EQ(manager().puzzle()->moves, (std::vector<std::string>{"d1g4", "c8g4"}));
    ASSERT_TRUE(StepUntil(Stage::PlayerToMove));
    Drag("c8g4");
    EXPECT_EQ(manager().stage(), Stage::Solved);
    EXPECT_EQ(manager().puzzles().Progress().Rating(), 1500) << "the player's own puzzles are not rated";
    EXPECT_EQ(manager().puzzles().Progress().reviewedGames.size(), 1u);
    // Load makes a new library from the data folder, so this checks what was written and not what
    // the screen holds in memory.
    EXPECT_EQ(PuzzleLibrary::Load().Mistakes().size(), 1u) << "kept for the next start";
}

TEST_F(PuzzleScreen, TheRecordIsKeptAcrossStarts) {
    Open();
    Until("back1");
    Solve();
    Press("Streak");
    // A copy taken after the switch to Streak, so the comparison covers the mode as well as the
    // solved puzzle. The test saves nothing itself: the screen has to write the record as it
    // changes.
    const PuzzleProgress kept = manager().puzzles().Progress();
    // A new start reads the record from the data folder.
    const PuzzleLibrary again = PuzzleLibrary::Load();
    EXPECT_EQ(again.Progress(), kept);
    EXPECT_EQ(again.Progress().mode, "streak");
    EXPECT_EQ(again.Progress().history.size(), 1u);
}

TEST_F(PuzzleScreen, TheHistoryPagesThroughThePuzzlesPlayed) {
    Open();
    Until("back1");
    Solve();
    Press("History");
    ASSERT_TRUE(manager().hud->historyPanel->activeSelf());
    const std::string lines = manager().hud->historyText->text;
    // Only the start of the text is compared. The 1500 is the rating of back1.
    EXPECT_EQ(lines.rfind("\u2713 Puzzle back1  rated 1500", 0), 0u) << lines;
    EXPECT_EQ(manager().hud->historyPage->text, "1 of 1 \u00B7 1 puzzle");
    Press("Close");
    EXPECT_FALSE(manager().hud->historyPanel->activeSelf());
}

TEST_F(PuzzleScreen, EscapeClosesAPanelThenGoesBackToTheMenu) {
    Open();
    Press("Themes");
    t->input->PressKey(platform::KeyCode::Escape);
    t->Frames(1);
    // The key is released and a frame run before it is pressed again, so that the second press
    // counts as a new one. The first must close the panel without leaving the scene as well.
    t->input->ReleaseKey(platform::KeyCode::Escape);
    t->Frames(1);
    EXPECT_FALSE(manager().hud->themePanel->activeSelf());
    t->input->PressKey(platform::KeyCode::Escape);
    t->Frames(2);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "MenuScene");
}

TEST_F(PuzzleScreen, OnTheThreeDBoardByTaps) {
    // Reloaded before the setting is written so that it goes with this test's own data folder.
    // Open reloads once more, so the setting has to outlive that.
    platform::Preferences::Reload();
    platform::Preferences::SetString("puzzleBoard", "3D");
    Open();
    Until("mate1");
    ASSERT_TRUE(StepUntil(Stage::PlayerToMove));
    // The cast to a reference throws std::bad_cast if the screen came up with the flat board,
    // which fails the test here.
    const auto& board = dynamic_cast<const Board3DView&>(view());
    t->Frames(30);  // the camera turns round to black's side
    // The first tap picks up the rook and the second names its target: a3a1, the mate.
    for (const char* square : {"a3", "a1"}) {
        t->input->Tap(testing_support::SquareOnScreen3D(board, square));
        t->Frames(2);
    }
    EXPECT_EQ(manager().stage(), Stage::Solved);
    EXPECT_NE(platform::GameObject::Find("2D board"), nullptr) << "the way back to the flat board";
}

TEST_F(PuzzleScreen, ThePanelsStandBesideTheBoardOnEveryScreen) {
    Open();
    for (const auto& [width, height] : testing_support::kScreenShapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // One app is resized through all the shapes, so each layout must also recover from the one
        // before it. The frames let the layout follow the new size.
        t->parts.window->Resize(width, height);
        t->Frames(2);
        testing_support::ExpectPanelsBesideTheBoard(view(), platform::GameObject::Find("Puzzle HUD")->transform());
    }
}

}  // namespace
