// The analysis board, scene "AnalysisBoard", headless: the position handed over, stepping
// through the line shown, a move played off the main line kept as a side line (and in the PGN
// copied out), the engine's lines growing while it thinks and their number, a pasted FEN that
// reads and one that does not, and the way in from the review's "Analyse".
#include "BoardGestures.h"
#include "FramesUntil.h"
#include "ReviewOfFile.h"
#include "TestApp.h"
#include "core/FenUtility.h"
#include "game/analysis/AnalysisBoardScreen.h"
#include "game/analysis/AnalysisRequest.h"
#include "game/review/ReviewScreen.h"
#include "game/scenes/AnalysisBoardScene.h"
#include "game/scenes/ReviewScene.h"
#include "notation/PGNLoader.h"
#include "platform/Application.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "view/BoardView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Open hands a position over, starts the scene and runs a frame. The tests then press buttons by
// object name, drag pieces or send keys, and read the outcome from the labels and the move tree.
class AnalysisBoardScene : public ::testing::Test {
protected:
    // Made in Open rather than in SetUp, because the request has to be in place before the scene
    // is built.
    std::unique_ptr<platform::testing::TestApp> t;

    void Open(std::optional<AnalysisRequest::Position> request) {
        // Without a request nothing is set, and the scene opens on the starting position.
        if (request) AnalysisRequest::Set(std::move(*request));
        t = std::make_unique<platform::testing::TestApp>(
            std::vector<platform::SceneDefinition>{{"AnalysisBoard", BuildAnalysisBoardScene}}, 1.0f / 60);
        t->app->LoadFirstScene(0);
        t->Frames(1);
    }
    // Looked up anew on each call and dereferenced unchecked, so it may be used only once Open has
    // run.
    AnalysisBoardScreen& screen() const { return *platform::GameObject::FindObjectOfType<AnalysisBoardScreen>(); }
    BoardView& view() const { return *platform::GameObject::FindObjectOfType<BoardView>(); }
    // Invokes the click handler directly, without a pointer, then runs a frame so the labels can
    // follow. A missing button ends only this helper, not the test that called it.
    void Press(const std::string& button) {
        platform::GameObject* object = platform::GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<platform::Button>()->onClick.Invoke();
        t->Frames(1);
    }
    std::string Lines() const { return screen().linesText->text; }
    std::string Moves() const { return screen().movesText->text; }
    std::string Fen() const { return FenUtility::CurrentFen(screen().Tree().PositionAt(screen().Shown())); }
};

// The position after 1. e4 e5 2. Nf3 Nc6 3. Bc4, black to move. The 3 before the move number
// counts the half-moves since the last pawn move or capture.
const char* italianFen = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3";

}  // namespace

TEST_F(AnalysisBoardScene, OpensTheHandedPositionAndStepsThroughItsLine) {
    // The last number is how many half-moves in the board opens: 2 shows the position after 1...
    // e5, though the line runs to five.
    Open(AnalysisRequest::Position{FenUtility::startFen, PGNLoader::MovesFromPGN("1. e4 e5 2. Nf3 Nc6 3. Bc4"), 2});
    // Five moves and the node for the start.
    EXPECT_EQ(screen().Tree().Size(), 6);
    EXPECT_EQ(view().lastMadeMove.Name(), "e7-e5") << "the position handed over, not the last";
    Press("Last");
    EXPECT_EQ(Fen(), italianFen);
    Press("Back");
    Press("Back");
    // Two steps back from the fifth half-move leave three played, the last being 2. Nf3.
    EXPECT_EQ(view().lastMadeMove.Name(), "g1-f3");
    t->input->Stroke(platform::KeyCode::Home);
    t->Frames(1);
    EXPECT_EQ(screen().Shown(), MoveTree::start);
    Press("Forward");
    EXPECT_EQ(view().lastMadeMove.Name(), "e2-e4");
    EXPECT_NE(Moves().find("e4"), std::string::npos) << Moves();
}

TEST_F(AnalysisBoardScene, AMoveOffTheLineIsASideLineInTheMovesAndThePgn) {
    // Opens after 1. e4 with black to move, where the line goes on with e5. Dragging c7c5 there
    // therefore has to branch off.
    Open(AnalysisRequest::Position{FenUtility::startFen, PGNLoader::MovesFromPGN("1. e4 e5 2. Nf3"), 1});
    testing_support::DragPiece(*t, view(), "c7c5");
    EXPECT_EQ(view().lastMadeMove.Name(), "c7-c5");
    EXPECT_FALSE(screen().Tree().OnMainLine(screen().Shown()));
    testing_support::DragPiece(*t, view(), "g1f3");
    EXPECT_NE(Moves().find("(1... c5 2. "), std::string::npos) << Moves();

    // Back in the main line, the same move again follows it rather than adding a line.
    Press("First");
    // Six by now: the start, the three moves of the main line and the two of the side line.
    const int nodes = screen().Tree().Size();
    testing_support::DragPiece(*t, view(), "e2e4");
    EXPECT_EQ(screen().Tree().Size(), nodes);
    EXPECT_TRUE(screen().Tree().OnMainLine(screen().Shown()));

    Press("Copy PGN");
    const std::string pgn = platform::Application::GetClipboard();
    // A side line stands in brackets straight after the move it replaces, and then the main line
    // goes on with move 2. The star marks a game without a result.
    EXPECT_NE(pgn.find("1. e4 e5 (1... c5 2. Nf3) 2. Nf3 *"), std::string::npos) << pgn;
    EXPECT_NE(pgn.find("[Event \"Analysis\"]"), std::string::npos) << pgn;
}

TEST_F(AnalysisBoardScene, TheEngineShowsItsLinesAsTheyGrowAndStopsWithTheSameButton) {
    Open(AnalysisRequest::Position{italianFen, {}, 0});
    EXPECT_NE(Lines().find("Tap Start"), std::string::npos) << Lines();
    Press("Engine Button");
    ASSERT_TRUE(screen().EngineOn());
    // Until the lines card shows at least this depth.
    auto deeper = [&](int depth) {
        // Runs frames until the card shows the depth asked for or a minute has passed. The search
        // runs in real time, so a fixed number of frames would not do.
        return testing_support::FramesUntil([&] { t->Frames(1); },
                                            [&] {
                                                const std::size_t at = Lines().find("Depth ");
                                                // Tested before the number is read, because substr
                                                // would throw if "Depth " were absent. That word and
                                                // its space take 6 characters, and stoi stops at the
                                                // first character that is not a digit.
                                                return at != std::string::npos &&
                                                       std::stoi(Lines().substr(at + 6)) >= depth;
                                            },
                                            std::chrono::minutes(1));
    };
    ASSERT_TRUE(deeper(3)) << Lines();
    // A score and a line in standard notation for each of the three lines, black to move.
    const std::string lines = Lines();
    // One line break for each engine line, so three here and one after the Lines button below.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3) << lines;
    // Black is to move at move 3, so each line has to begin with the dotted form of the number.
    EXPECT_NE(lines.find("3... "), std::string::npos) << lines;

    Press("Lines Button");
    EXPECT_EQ(screen().LineCount(), 1);
    ASSERT_TRUE(deeper(3)) << Lines();
    const std::string one = Lines();
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 1) << one;

    Press("Engine Button");
    EXPECT_FALSE(screen().EngineOn());
    EXPECT_NE(Lines().find("stopped"), std::string::npos) << Lines();
}

TEST_F(AnalysisBoardScene, APastedFenOpensItsPositionAndABadOneSaysWhy) {
    Open(std::nullopt);
    // The spaces and the newline round the text imitate a careless copy. What makes it unfit is
    // the board without kings.
    platform::Application::SetClipboard("  8/8/8/8/8/8/8/8 w - - 0 1\n");
    Press("Paste FEN");
    EXPECT_NE(Lines().find("Not a position: "), std::string::npos) << Lines();
    // The refused text must not have replaced the starting position the scene opened with.
    EXPECT_EQ(Fen(), FenUtility::startFen) << "nothing changed";
    platform::Application::SetClipboard(std::string(italianFen) + "\n");
    Press("Paste FEN");
    EXPECT_EQ(Fen(), italianFen);
    // A pasted position starts a new tree, which holds only its root.
    EXPECT_EQ(screen().Tree().Size(), 1);
}

TEST(AnalysisBoardWaysIn, TheReviewsAnalyseOpensThePositionShown) {
    // Declared before the app, so the folder outlives the app that was opened on a file in it.
    testing_support::TemporaryFolder folder;
    // The analysis scene is registered beside the review, since the button can only switch to a
    // scene the app knows.
    auto t = testing_support::OpenReviewOf(folder, "[Event \"Test\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n",
                                           {{"AnalysisBoard", BuildAnalysisBoardScene}});
    ReviewScreen& review = *platform::GameObject::FindObjectOfType<ReviewScreen>();
    // Three half-moves in, after 2. Nf3, so the checks below can tell the position shown from the
    // end of the game.
    review.ShowPosition(3);
    platform::GameObject::Find("Analyse")->GetComponent<platform::Button>()->onClick.Invoke();
    // Leaves frames for the change of scene. The review reference belongs to the old scene and is
    // not used after this.
    t->Frames(2);
    ASSERT_EQ(platform::SceneManager::GetActiveScene().name(), "AnalysisBoard");
    const AnalysisBoardScreen& screen = *platform::GameObject::FindObjectOfType<AnalysisBoardScreen>();
    // Four moves and the start node. The move after the position shown is handed over too.
    EXPECT_EQ(screen.Tree().Size(), 5) << "the whole game";
    EXPECT_EQ(screen.Tree().MovesTo(screen.Shown()).size(), 3u) << "at the position the review showed";
}
