// The game review, scene "Review", on the headless backend: the first game of a file reviewed
// while it is shown, the last position first, the buttons, the arrow keys and a tap on the
// graph to move through it, the mark, the engine's move and its arrow for a blunder, a file
// that does not read, the panels beside the board on every screen, the game-over panel's
// "Review", which opens the game that ended, and the same marks as the review command's.
#include "BoardGestures.h"
#include "FramesUntil.h"
#include "PanelsBesideTheBoard.h"
#include "ReviewOfFile.h"
#include "RunCommand.h"
#include "ScopedDataFolder.h"
#include "ScreenShapes.h"
#include "TemporaryFolder.h"
#include "TestApp.h"
#include "choices/Globals.h"
#include "game/GameManager2D.h"
#include "game/review/EvaluationGraph.h"
#include "game/review/ReviewRequest.h"
#include "game/review/ReviewScreen.h"
#include "game/review/ReviewedGames.h"
#include "game/scenes/Game2DScenes.h"
#include "game/scenes/ReviewScene.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "view/ArrowDrawer.h"
#include "view/BoardView.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// The review scene is opened on a short game and read back through its cards, board, arrows and
// graph. The analysis advances while frames run, so a test that needs marks first waits in
// Reviewed(). Positions are numbered by half-moves made, from 0 for the start; this game has four,
// so its last position is 4. One test arrives from a finished 2D game instead, and the last
// compares the scene's marks with those the command-line program writes for the same file.
const char* foolsMate =
    "[Event \"Test\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n[Result \"0-1\"]\n\n"
    "1. f3 e5 2. g4 Qh4# 0-1\n";

// Members are destroyed in reverse order, so the app goes before the folder that holds the file it
// was opened on.
class ReviewScene : public ::testing::Test {
protected:
    testing_support::TemporaryFolder folder;
    std::unique_ptr<platform::testing::TestApp> t;

    // To be called before the other helpers, which need the app and its scene. Empty text opens
    // the game left in ReviewRequest.
    void Open(const std::string& text) { t = testing_support::OpenReviewOf(folder, text); }
    ReviewScreen& screen() const { return *platform::GameObject::FindObjectOfType<ReviewScreen>(); }
    // Returns the text of the child label named "Body", or an empty string when the card or the
    // label is missing, so that the caller's expectation fails instead of the lookup crashing.
    std::string Text(const std::string& card) const {
        const platform::GameObject* object = platform::GameObject::Find(card);
        if (object == nullptr) return "";
        for (const platform::Label* label : object->GetComponentsInChildren<platform::Label>()) {
            if (label->gameObject().name == "Body") return label->text;
        }
        return "";
    }
    // A failed ASSERT leaves just this helper; the test that called it goes on.
    void Press(const std::string& button) {
        platform::GameObject* object = platform::GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<platform::Button>()->onClick.Invoke();
        t->Frames(1);
    }
    // Steps a frame at a time until the analysis is finished, for a minute at most, and gives back
    // whether it got there. A game must be under review: Reviewing() is null when the file did not
    // read.
    bool Reviewed() {
        return testing_support::FramesUntil([this] { t->Frames(1); },
                                            [this] { return screen().Reviewing()->Analysis().Finished(); },
                                            std::chrono::minutes(1));
    }
};

}  // namespace

TEST_F(ReviewScene, ShowsTheLastPositionAndMovesThroughTheGame) {
    Open(foolsMate);
    ASSERT_TRUE(Reviewed());
    // One more frame lets the screen show what the finished analysis found.
    t->Frames(1);
    EXPECT_EQ(screen().ShownPosition(), 4);
    EXPECT_NE(Text("Move").find("2... Qh4#"), std::string::npos) << Text("Move");
    EXPECT_NE(Text("Players").find("White: Ann"), std::string::npos) << Text("Players");
    // The players' card counts marks by their sign.
    EXPECT_NE(Text("Players").find("1??"), std::string::npos) << "white's one blunder: " << Text("Players");

    Press("First");
    EXPECT_EQ(screen().ShownPosition(), 0);
    EXPECT_EQ(Text("Move"), "The start position");
    Press("Forward");
    EXPECT_EQ(screen().ShownPosition(), 1);
    // Two strokes before a single frame must both count, taking the position from 1 to 3.
    t->input->Stroke(platform::KeyCode::RightArrow);
    t->input->Stroke(platform::KeyCode::RightArrow);
    t->Frames(1);
    EXPECT_EQ(screen().ShownPosition(), 3);
    // The blunder: its mark, the engine's move in words and as the one arrow on the board.
    EXPECT_NE(Text("Move").find("2. g4"), std::string::npos) << Text("Move");
    EXPECT_NE(Text("Move").find("blunder"), std::string::npos) << Text("Move");
    EXPECT_NE(Text("Move").find("Best: "), std::string::npos) << Text("Move");
    // The arrow is for the engine's move, while the board's last move stays the one played, g2-g4.
    EXPECT_EQ(platform::GameObject::FindObjectOfType<ArrowDrawer>()->activeArrows.size(), 1u);
    EXPECT_EQ(platform::GameObject::FindObjectOfType<BoardView>()->lastMadeMove.Name(), "g2-g4");
    Press("Back");
    EXPECT_EQ(screen().ShownPosition(), 2);
    Press("Last");
    EXPECT_EQ(screen().ShownPosition(), 4);
    // The arrow drawn for the blunder must also be cleared on the way here.
    EXPECT_TRUE(platform::GameObject::FindObjectOfType<ArrowDrawer>()->activeArrows.empty()) << "mate was best";

    // A tap at the graph's left edge goes to the start.
    EvaluationGraph& graph = *platform::GameObject::FindObjectOfType<EvaluationGraph>();
    const auto corners = graph.GetComponent<platform::RectTransform>()->GetScreenCorners();
    platform::PointerEvent tap;
    // One pixel inside the left edge and halfway between two opposite corners, so the point is on
    // the graph whatever its size.
    tap.position = {corners[0].x + 1, (corners[0].y + corners[2].y) / 2};
    graph.OnUiPointerClick(tap);
    t->Frames(1);
    EXPECT_EQ(screen().ShownPosition(), 0);
}

// As the archive hands a game over: it opens at the position chosen, and once the review is
// done the players' accuracy and marks are kept for the archive, found by the game.
TEST_F(ReviewScene, AGameHandedOverOpensAtItsPositionAndItsFinishedReviewIsKept) {
    // Set up before anything is looked up or kept, so that the checks below start from no kept
    // reviews and end with exactly one.
    testing_support::ScopedDataFolder data;
    folder.Write("archived.pgn", foolsMate);
    const PGNGameMoves archived = PGNGameMoves::FirstOfFile(folder.File("archived.pgn"));
    // The key is made from the game's start and moves, the same two things the finished review
    // must be found by.
    const std::string key = ReviewedGames::KeyOf(archived.start, archived.moves);
    // The request must be set before the scene opens, since the scene is opened without a file.
    // Position 2 is the one after 1... e5, which tells it apart from the default, the last
    // position.
    ReviewRequest::Set(ReviewRequest::Of(archived, 2));
    Open("");
    EXPECT_EQ(screen().ShownPosition(), 2);
    EXPECT_NE(Text("Players").find("Ann"), std::string::npos) << Text("Players");
    EXPECT_EQ(ReviewedGames::Find(key), std::nullopt) << "nothing kept before the review is done";
    ASSERT_TRUE(Reviewed());
    // The summary is looked for after a further frame, once the screen has had a chance to see
    // that the analysis is done.
    t->Frames(1);
    const std::optional<ReviewedGames::Summary> kept = ReviewedGames::Find(key);
    ASSERT_TRUE(kept);
    // Player(true) is white. The kept figures are compared with the screen's own, so the test does
    // not depend on the engine's exact accuracy.
    const PlayerReview white = screen().Reviewing()->Player(true), black = screen().Reviewing()->Player(false);
    EXPECT_DOUBLE_EQ(kept->white.accuracy, white.accuracy);
    EXPECT_DOUBLE_EQ(kept->black.accuracy, black.accuracy);
    EXPECT_EQ(kept->white.Count(MoveMark::Blunder), white.Count(MoveMark::Blunder));
    EXPECT_GE(kept->white.Count(MoveMark::Blunder), 1) << "2. g4 lets the queen mate";
    EXPECT_EQ(ReviewedGames::All().size(), 1u);
}

TEST_F(ReviewScene, AFileThatDoesNotReadIsSaidOnScreen) {
    // After 1. e4 the king on e1 can reach e2 but not e3, so the second move is illegal and no
    // game is loaded.
    Open("[Event \"Test\"]\n\n1. e4 e5 2. Ke3 *\n");
    EXPECT_EQ(screen().Reviewing(), nullptr);
    EXPECT_NE(Text("Players").find("No game to review: "), std::string::npos) << Text("Players");
}

TEST_F(ReviewScene, ThePanelsStandBesideTheBoardOnEveryScreen) {
    // One app is resized through all the shapes, so the layout has to follow a change of window
    // and not just its first size.
    Open(foolsMate);
    for (const auto& [width, height] : testing_support::kScreenShapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        t->parts.window->Resize(width, height);
        t->Frames(2);
        testing_support::ExpectPanelsBesideTheBoard(*platform::GameObject::FindObjectOfType<BoardView>(),
                                                    platform::GameObject::Find("Review HUD")->transform());
    }
}

// It stands outside the fixture because it starts from a game and reaches the review through a
// button.
TEST(ReviewFromTheGame, TheGameOverPanelsReviewOpensTheGameThatEnded) {
    // The game's settings are global and have to be in place before its scene is built.
    Globals::AiMode = false;
    Globals::_2DMode = true;
    Globals::p1Name = "Anna";
    Globals::p2Name = "Boris";
    Globals::p1Color = "white";
    Globals::p2Color = "black";
    Globals::timeControl = TimeControl::Untimed();
    // After 1. f3 e5 2. g4: black mates with the queen.
    const GameSceneOptions position{"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2"};
    platform::testing::TestApp t(
        std::vector<platform::SceneDefinition>{
            {"MenuScene", nullptr},
            {"Human3D", nullptr},
            {"Ai3D", nullptr},
            {"Human2D", [position](platform::Scene& scene) { BuildHuman2DScene(scene, position); }},
            {"Ai2D", nullptr},
            {"Review", [](platform::Scene& scene) { BuildReviewScene(scene, {}); }}},
        1.0f / 60);
    t.app->LoadFirstScene("Human2D");
    t.Frames(1);
    // The queen's way to h4 is open because the e-pawn already stands on e5; the drag plays the
    // mating move as a player would.
    testing_support::DragPiece(t, *GameManager2D::instance->boardUI, "d8h4");
    t.Frames(4 * 60);  // the mate's banner, then the game-over panel
    platform::GameObject* review = platform::GameObject::Find("Review");
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(review->activeInHierarchy()) << "the game-over panel is up";
    review->GetComponent<platform::Button>()->onClick.Invoke();
    t.Frames(2);
    ASSERT_EQ(platform::SceneManager::GetActiveScene().name(), "Review");
    ReviewScreen& screen = *platform::GameObject::FindObjectOfType<ReviewScreen>();
    ASSERT_NE(screen.Reviewing(), nullptr);
    // The game began from the given position, so its record holds the mate alone and not the three
    // half-moves before it.
    EXPECT_EQ(screen.Reviewing()->MoveCount(), 1);
    ASSERT_TRUE(testing_support::FramesUntil(
        [&] { t.Frames(1); }, [&] { return screen.Reviewing()->Analysis().Finished(); }, std::chrono::minutes(1)));
    // Half-moves count from 0 here, so 0 is the mate.
    EXPECT_EQ(screen.Reviewing()->ReviewOf(0)->mark, MoveMark::Best) << "the mate";
}

TEST_F(ReviewScene, GivesTheSameMarksAsTheReviewCommand) {
    const std::string game =
        "[Event \"Test\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n\n1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 "
        "6. Be2 e5 7. Nb3 Be7 8. O-O O-O 9. Be3 Be6 10. Qd2 Nbd7 11. a4 Rc8 12. a5 Qc7 13. Rfd1 Rfd8 14. Bf3 h6 "
        "15. Qxd6 Bxd6 *\n";
    Open(game);
    ASSERT_TRUE(Reviewed());
    // The program reads the same game.pgn that Open wrote, and it must already be built under the
    // binary folder.
    const testing_support::CommandResult command = testing_support::RunCommand(
        std::string(QUILLMATE_BINARY_DIR) + "/apps/review --json " + folder.File("game.pgn"));
    ASSERT_EQ(command.status, 0) << command.out;
    const nlohmann::json reviewed = nlohmann::json::parse(command.out);
    // Fifteen moves by both sides make 30 half-moves. The count is asserted before the loop
    // indexes into the array.
    ASSERT_EQ(reviewed["moves"].size(), 30u);
    for (int ply = 0; ply < 30; ply++) {
        // Half-move 0 is 1. e4 and 29 is 15... Bxd6; the mark's name is compared with the string
        // in the JSON.
        EXPECT_EQ(MoveMarkName(screen().Reviewing()->ReviewOf(ply)->mark), reviewed["moves"][ply]["mark"]) << ply;
    }
}
