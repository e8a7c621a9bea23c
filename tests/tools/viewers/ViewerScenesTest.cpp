// The viewer scenes on the headless backend: the book viewers played for both sides (by drags
// on the flat board, by taps on the 3D one) and taken back with U and their button, the book's
// moves beside them, the 3D viewer's timed book load, the game viewer stepping through games
// with Space and the arrows, a game from a FEN tag among them, and the flat viewers' panels
// beside the board on phones and tablets held either way.
#include "BoardGestures.h"
#include "ChessHelpers.h"
#include "DevLogCapture.h"
#include "PanelsBesideTheBoard.h"
#include "ScreenShapes.h"
#include "TestApp.h"
#include "core/BoardRepresentation.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tools/viewers/BookViewer.h"
#include "tools/viewers/BookViewer3D.h"
#include "tools/viewers/GameViewer.h"
#include "tools/viewers/ViewerScenes.h"
#include "view/Board3D.h"
#include "view/BoardUI.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

using platform::KeyCode;
using testing_support::FindMove;

// Each test builds a viewer scene in a headless TestApp, plays it through simulated drags, taps,
// keys and button clicks, and then compares three things: the viewer's own board and move list,
// the pieces and marks drawn on the board, and the text on the cards beside it. Load has to come
// first, because the helpers look their objects up in the running scene and use them without a
// check. The book viewer fixtures load their scene in SetUp, while the game viewer tests load one
// themselves, so that each can bring its own game text.
class ViewerScene : public ::testing::Test {
protected:
    // Declared before the application and so destroyed after it: the log is still being captured
    // while the application is torn down.
    testing_support::DevLogCapture log;
    std::unique_ptr<platform::testing::TestApp> t;

    // The builder is a plain function pointer, so a lambda passed here cannot capture anything;
    // LoadWith works around that with a static.
    void Load(void (*build)(platform::Scene&)) {
        // make_unique builds the new application before the assignment would release the old one,
        // so without this reset two would be alive for a moment.
        t.reset();  // one application at a time
        t = std::make_unique<platform::testing::TestApp>(std::vector<platform::SceneDefinition>{{"Viewer", build}},
                                                         1.0f / 60);
        t->app->LoadFirstScene(0);
        t->Frames(1);
    }
    static BoardUI& View() { return *platform::GameObject::FindObjectOfType<BoardUI>(); }
    // The squares that carry a mark of the last move.
    static std::set<std::string> Marked() {
        // A set, so a square with several marks counts once and the order of the squares does not
        // matter: after g1f3 the result equals {"g1", "f3"}.
        std::set<std::string> squares;
        for (int index = 0; index < 64; index++) {
            const std::string square = BoardRepresentation::SquareNameFromIndex(index);
            const platform::Transform* tile = View().transform().Find(square);
            // Starts at the second child, so the first is never taken for a mark. A square whose
            // tile is not found is passed over as unmarked.
            for (std::size_t i = 1; tile && i < tile->childCount(); i++) {
                if (tile->GetChild(i).gameObject().name.find("Last Move") != std::string::npos) squares.insert(square);
            }
        }
        return squares;
    }
    // Gives an empty text when there is no such card, so a search in it fails with a readable
    // message. A card that exists must have a "Body" child with a label.
    static std::string LabelText(const std::string& card) {
        const platform::GameObject* object = platform::GameObject::Find(card);
        return object ? object->transform().Find("Body")->gameObject().GetComponent<platform::Label>()->text : "";
    }
    // Calls the button's handlers directly instead of tapping its place on the screen, then runs a
    // frame. The button must exist under this name, or the test crashes here.
    void Press(const std::string& button) {
        platform::GameObject::Find(button)->GetComponent<platform::Button>()->onClick.Invoke();
        t->Frames(1);
    }
};

class BookViewerScene : public ViewerScene {
protected:
    void SetUp() override { Load(Chess::BuildBookViewerScene); }
    static Chess::BookViewer& Viewer() { return *platform::GameObject::FindObjectOfType<Chess::BookViewer>(); }
    void Drag(const std::string& move) { testing_support::DragPiece(*t, View(), move); }
};

// Checks the move list, the board, the marks and the drawn pieces after each way of taking back,
// since each of them could fall out of step with the others.
TEST_F(BookViewerScene, BothSidesAreDraggedAndUTakesTheMovesBackOneByOne) {
    for (const char* move : {"e2e4", "c7c5", "g1f3"}) Drag(move);
    ASSERT_EQ(Viewer().moves.size(), 3u);
    // Black is to move in move 2, and the halfmove clock is 1: c7c5 set it to 0 and the knight's
    // move added one.
    EXPECT_EQ(FenUtility::CurrentFen(Viewer().board), "rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
    EXPECT_EQ(Marked(), (std::set<std::string>{"g1", "f3"}));
    // Coordinates count file and rank from 0, so (5, 2) is f3. The tag is the kind of piece and
    // its colour: 0 is a pawn, 1 a rook and 2 a knight.
    EXPECT_EQ(View().PieceNameTagAt(BoardRepresentation::IndexFromCoord(5, 2)), "2_W") << "the knight drawn on f3";
    const std::vector<std::string> lines = log.Lines();
    // Exactly three lines for three drags, so no move is reported twice.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "On Move Chosen::Move"), 3);

    t->input->Stroke(KeyCode::U);
    EXPECT_EQ(Viewer().moves.size(), 2u);
    EXPECT_EQ(Marked(), (std::set<std::string>{"c7", "c5"})) << "the move now last is marked";
    EXPECT_EQ(View().PieceNameTagAt(BoardRepresentation::IndexFromCoord(6, 0)), "2_W") << "the knight back on g1";

    // The button takes back c7c5 and the key e2e4, so both ways work on the same list, from two
    // moves to one to none.
    Press("Take Back");
    t->input->Stroke(KeyCode::U);
    EXPECT_TRUE(Viewer().moves.empty());
    EXPECT_EQ(FenUtility::CurrentFen(Viewer().board), FenUtility::startFen);
    EXPECT_TRUE(Marked().empty()) << "the start position has no marks";

    t->input->Stroke(KeyCode::U);  // nothing to take back
    EXPECT_EQ(FenUtility::CurrentFen(Viewer().board), FenUtility::startFen);

    Drag("d2d4");
    EXPECT_EQ(Viewer().moves.size(), 1u) << "white moves again after the take-backs";
}

TEST_F(BookViewerScene, TheBooksMovesForThePositionStandBesideTheBoard) {
    ASSERT_TRUE(Viewer().book);
    const std::string start = LabelText("Book Moves");
    // The no-break space must follow the move directly, so a longer text that merely begins with
    // "e4" is not taken for the move.
    for (const char* move : {"e4\u00A0", "d4\u00A0", "c4\u00A0", "Nf3\u00A0"}) {
        EXPECT_NE(start.find(move), std::string::npos) << start;
    }
    Drag("e2e4");
    const std::string afterE4 = LabelText("Book Moves");
    EXPECT_NE(afterE4.find("c5\u00A0"), std::string::npos) << afterE4;
    EXPECT_NE(afterE4.find("e5\u00A0"), std::string::npos) << afterE4;
    // A line no opening takes leaves the book.
    for (const char* move : {"a7a6", "h2h4", "a6a5", "h4h5", "a5a4"}) Drag(move);
    // The five drags go on from e2e4 with black to move, so the board now stands after six
    // half-moves.
    EXPECT_EQ(LabelText("Book Moves"), "Out of book");
    // Black's replies share a number with white's moves, so the six half-moves read as three
    // numbered pairs.
    EXPECT_NE(LabelText("Position").find("1. e4 a6 2. h4 a5 3. h5 a4"), std::string::npos) << LabelText("Position");
}

// The window is resized while the scene runs, so the panels have to follow a change of shape and
// not just be placed well at the start.
TEST_F(ViewerScene, TheFlatViewersPanelsStandBesideTheBoardOnEveryScreen) {
    for (void (*build)(platform::Scene&) : {Chess::BuildBookViewerScene, Chess::BuildGameViewerScene}) {
        Load(build);
        for (const auto& [width, height] : testing_support::kScreenShapes) {
            // The checks run inside a shared helper, so without this trace a failure would not
            // tell which screen shape it came from.
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            t->parts.window->Resize(width, height);
            // Lets the layout follow the new window size before the panels are measured.
            t->Frames(2);
            testing_support::ExpectPanelsBesideTheBoard(View(), platform::GameObject::Find("Viewer HUD")->transform());
        }
    }
}

class BookViewer3DScene : public ViewerScene {
protected:
    void SetUp() override {
        Load(Chess::BuildBookViewer3DScene);
        t->Frames(30);  // the camera settles on its start angles
    }
    static Chess::BookViewer3D& Viewer() { return *platform::GameObject::FindObjectOfType<Chess::BookViewer3D>(); }
    static Board3D& View3D() { return *Viewer().board3d; }
    // The place on the screen is worked out again for each tap from the board as it now stands in
    // the scene.
    void Tap(const std::string& square) { t->input->Tap(testing_support::SquareOnScreen3D(View3D(), square)); }
    // Taps the square the piece leaves and then the one it goes to: "e4d5" taps e4, then d5. Just
    // the first four characters are read, so a promotion letter would be ignored.
    void Play(const std::string& move) {
        Tap(move.substr(0, 2));
        Tap(move.substr(2, 2));
    }
    // Turns a square's name into coordinates from 0: for "d5", 'd' - 'a' is 3 and '5' - '1' is 4.
    // An empty square is expected to give an empty tag.
    std::string ModelOn(const std::string& square) const {
        return View3D().PieceNameTagAt(BoardRepresentation::IndexFromCoord(square[0] - 'a', square[1] - '1'));
    }
    // Looks for the whole line, not a part of it, anywhere in the log so far; it does not tell
    // when or how often the line was written.
    bool Logged(const std::string& line) const {
        const std::vector<std::string> lines = log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(BookViewer3DScene, TheBookIsLoadedAndTimedWhenTheViewerStarts) {
    // Stops the test here if the book is not there, because the next line reads through it; the
    // message then carries the viewer's own reason.
    ASSERT_TRUE(Viewer().book) << Viewer().bookProblem;
    // The exact size of the shipped book, so this number has to change whenever the book does.
    EXPECT_EQ(Viewer().book->bookPositions.size(), 2761u);
    // The logged time has to be the one the viewer keeps; how long the load may take is not
    // checked.
    EXPECT_TRUE(Logged("Book loaded: " + std::to_string(Viewer().bookLoadMilliseconds) + " ms."));
    EXPECT_NE(LabelText("Book Moves").find("e4\u00A0"), std::string::npos) << LabelText("Book Moves");
}

// Each move is shown on the 3D board at once (models rebuilt, the move marked), captures and
// castling included; U takes the moves back one by one and logs how many there were.
TEST_F(BookViewer3DScene, BothSidesAreTappedAndUTakesTheMovesBack) {
    t->input->Stroke(KeyCode::U);
    EXPECT_TRUE(Logged("Moves Count::0")) << "nothing to take back, but the count is logged";
    for (const char* move : {"e2e4", "d7d5", "e4d5"}) Play(move);
    ASSERT_EQ(Viewer().moves.size(), 3u);
    EXPECT_TRUE(Logged("On Move Chosen"));
    EXPECT_EQ(ModelOn("d5"), "0_W") << "the white pawn took on d5";
    EXPECT_EQ(ModelOn("e4"), "");
    // The 3D board keeps its own record of the last move, which has to follow the viewer's list
    // both forwards and backwards.
    EXPECT_EQ(View3D().lastMadeMove, Viewer().moves.back());

    t->input->Stroke(KeyCode::U);
    // The number logged is the one before the move is taken back: 3, although two moves are left
    // afterwards.
    EXPECT_TRUE(Logged("Moves Count::3"));
    EXPECT_EQ(Viewer().moves.size(), 2u);
    EXPECT_EQ(ModelOn("d5"), "0_B") << "the black pawn is back";
    EXPECT_EQ(ModelOn("e4"), "0_W");
    EXPECT_EQ(View3D().lastMadeMove, Viewer().moves.back());

    // The first press takes back d7d5 and the second e2e4, which empties the list.
    Press("Take Back");
    Press("Take Back");
    EXPECT_TRUE(Viewer().moves.empty());
    EXPECT_EQ(FenUtility::CurrentFen(Viewer().board), FenUtility::startFen);
    EXPECT_EQ(ModelOn("e2"), "0_W");
    EXPECT_EQ(ModelOn("d7"), "0_B");
}

class GameViewerScene : public ViewerScene {
protected:
    static Chess::GameViewer& Viewer() { return *platform::GameObject::FindObjectOfType<Chess::GameViewer>(); }
    // The game viewer scene with `pgn` in place of the shipped games.
    void LoadWith(const std::string& pgn) {
        // Static, because the lambda below must turn into a plain function pointer and so cannot
        // capture the text.
        static std::string text;
        // Assigned on every call and not in the declaration, which would set it once and leave
        // later calls with the first game.
        text = pgn;
        Load([](platform::Scene& scene) {
            Chess::BuildGameViewerScene(scene);
            // Runs while the scene is being built, before Load's first frame, so the viewer has
            // this text when that frame comes.
            platform::GameObject::FindObjectOfType<Chess::GameViewer>()->pgn = text;
        });
    }
    std::string Fen() const { return FenUtility::CurrentFen(Viewer().board); }
};

TEST_F(GameViewerScene, SpaceStepsThroughTheMovesAndStopsAfterTheLast) {
    LoadWith("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *");
    ASSERT_EQ(Viewer().gameMoves.size(), 6u);
    t->input->Stroke(KeyCode::Space);
    // The square behind the pawn, e3, is written after the double step although no black pawn
    // could take there.
    EXPECT_EQ(Fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(Marked(), (std::set<std::string>{"e2", "e4"}));
    // With the first stroke this makes nine for six moves, so the last three must find nothing
    // left to play.
    for (int i = 0; i < 8; i++) t->input->Stroke(KeyCode::Space);
    EXPECT_EQ(Viewer().moveIndex, 6);
    EXPECT_EQ(Fen(), "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4");
    EXPECT_EQ(Marked(), (std::set<std::string>{"a7", "a6"}));
    EXPECT_NE(LabelText("Game").find("Move 6 of 6: a6"), std::string::npos) << LabelText("Game");
}

TEST_F(GameViewerScene, TheArrowsAndTheButtonsStepBackAndForth) {
    LoadWith("1. d4 d5 2. c4 dxc4 *");
    for (int i = 0; i < 4; i++) Press("Next");
    EXPECT_EQ(Viewer().moveIndex, 4);
    t->input->Stroke(KeyCode::LeftArrow);
    // Four moves less one leaves the position after c2c4: black to move, with c3 as the en passant
    // square.
    EXPECT_EQ(Fen(), "rnbqkbnr/ppp1pppp/8/3p4/2PP4/8/PP2PPPP/RNBQKBNR b KQkq c3 0 2");
    EXPECT_EQ(View().PieceNameTagAt(BoardRepresentation::IndexFromCoord(2, 3)), "0_W") << "the pawn taken is back";
    EXPECT_EQ(Marked(), (std::set<std::string>{"c2", "c4"}));
    // One press and two strokes of Backspace lead from move 3 to the start, so both step back by
    // one.
    Press("Back");
    t->input->Stroke(KeyCode::Backspace);
    t->input->Stroke(KeyCode::Backspace);
    EXPECT_EQ(Viewer().moveIndex, 0);
    EXPECT_EQ(Fen(), FenUtility::startFen);
    EXPECT_TRUE(Marked().empty());
    Press("Back");  // nothing before the start
    EXPECT_EQ(Viewer().moveIndex, 0);
    t->input->Stroke(KeyCode::RightArrow);
    EXPECT_EQ(Viewer().moveIndex, 1);
}

TEST_F(GameViewerScene, AGameFromAFenTagStepsFromItsOwnPosition) {
    LoadWith(
        "[Event \"Study\"]\n[SetUp \"1\"]\n[FEN \"8/8/1KP5/3r4/8/8/8/k7 w - - 0 1\"]\n\n"
        "1. c7 Rd6+ 2. Kb5 Rd5+ 3. Kb4 Rd4+ 4. Kb3 Rd3+ 5. Kc2 Rd4 6. c8=R Ra4 7. Kb3 1-0\n");
    EXPECT_EQ(Fen(), "8/8/1KP5/3r4/8/8/8/k7 w - - 0 1");
    ASSERT_EQ(Viewer().gameMoves.size(), 13u);
    EXPECT_TRUE(Viewer().problem.empty()) << Viewer().problem;
    // The eleventh half-move is c8=R, white's sixth move.
    for (int i = 0; i < 11; i++) t->input->Stroke(KeyCode::Space);
    // (2, 7) is c8. A rook shows that the piece named in the text is used, and not a queen by
    // habit.
    EXPECT_EQ(Viewer().board.Square[BoardRepresentation::IndexFromCoord(2, 7)], Piece::Rook | Piece::White)
        << "the pawn became a rook";
    EXPECT_EQ(View().PieceNameTagAt(BoardRepresentation::IndexFromCoord(2, 7)), "1_W");
    t->input->Stroke(KeyCode::Space);
    t->input->Stroke(KeyCode::Space);
    // The promotion set the halfmove clock to 0, and Ra4 and Kb3 bring it to 2.
    EXPECT_EQ(Fen(), "2R5/8/8/8/r7/1K6/8/k7 b - - 2 7");
    // Three steps back from 13 lead to 10, just before the promotion, so the pawn must stand on c7
    // again.
    t->input->Stroke(KeyCode::LeftArrow);
    t->input->Stroke(KeyCode::LeftArrow);
    t->input->Stroke(KeyCode::LeftArrow);
    EXPECT_EQ(Viewer().board.Square[BoardRepresentation::IndexFromCoord(2, 6)], Piece::Pawn | Piece::White)
        << "stepping back takes the promotion back";
}

TEST_F(GameViewerScene, TheShippedGamesAndTheNextGameButton) {
    Load(Chess::BuildGameViewerScene);
    ASSERT_EQ(Viewer().games.size(), 2u);
    EXPECT_EQ(Viewer().gameMoves.size(), 45u) << Viewer().problem;
    EXPECT_NE(LabelText("Game").find("Adolf Anderssen"), std::string::npos);
    for (int i = 0; i < 45; i++) t->input->Stroke(KeyCode::Space);
    EXPECT_NE(LabelText("Game").find("Checkmate, white wins"), std::string::npos) << LabelText("Game");
    Press("Next Game");
    // The next game starts at move 0 on its own first position, with nothing left of the mated
    // board before it.
    EXPECT_EQ(Viewer().gameIndex, 1);
    EXPECT_EQ(Viewer().moveIndex, 0);
    EXPECT_EQ(Fen(), "8/8/1KP5/3r4/8/8/8/k7 w - - 0 1");
    t->input->Stroke(KeyCode::N);
    EXPECT_EQ(Viewer().gameIndex, 0) << "after the last game, the first again";
}

TEST_F(GameViewerScene, EmptyOrBrokenTextGivesAViewerThatSaysWhy) {
    struct Case {
        std::string pgn;
        std::size_t moves;
        std::string problem;  // a part of it
    };
    // The king cannot reach e3 from e1, so the third text keeps its two good moves and counts the
    // bad one as half-move 3. The last has a FEN of four ranks, so none of its moves are read.
    const Case cases[] = {
        {"", 0, ""},
        {"*", 0, ""},
        {"1. e4 e5 2. Ke3 Nc6", 2, "\"Ke3\", move 3"},
        {"[FEN \"8/8/8/8\"]\n\n1. e4", 0, "tag FEN"},
    };
    for (const Case& c : cases) {
        LoadWith(c.pgn);
        EXPECT_EQ(Viewer().gameMoves.size(), c.moves) << c.pgn;
        const std::string before = Fen();
        // Two strokes more than there are moves: the broken game gets four, and the index must
        // stay at 2.
        for (int i = 0; i < static_cast<int>(c.moves) + 2; i++) t->input->Stroke(KeyCode::Space);
        EXPECT_EQ(Viewer().moveIndex, static_cast<int>(c.moves)) << c.pgn;
        // An empty text is found in every string, so the cases without a problem need this check
        // of their own.
        if (c.problem.empty()) {
            EXPECT_TRUE(Viewer().problem.empty()) << c.pgn << ": " << Viewer().problem;
            EXPECT_EQ(Fen(), before) << "the space key does nothing: " << c.pgn;
        } else {
            EXPECT_NE(Viewer().problem.find(c.problem), std::string::npos) << Viewer().problem;
            EXPECT_NE(LabelText("Game").find("Not read to the end"), std::string::npos) << LabelText("Game");
        }
    }
}

}  // namespace
