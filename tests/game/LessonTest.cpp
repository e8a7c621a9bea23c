// "Learn from your mistakes" on the review scene, headless: it opens once the review is done,
// puts the review's panels away, sets the board at the position before the mistake, takes a
// move dragged on the board and judges it (the mistake again at once, another move by a search
// at the review's budget), gives the hint after three wrong tries and the engine's move after a
// fourth, accepts the engine's move, and goes back to the review as it was.
#include "BoardGestures.h"
#include "FramesUntil.h"
#include "ReviewOfFile.h"
#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "game/review/LessonScreen.h"
#include "game/review/ReviewScreen.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "review/GameReview.h"
#include "view/ArrowDrawer.h"
#include "view/BoardView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// White's queen takes a pawn the bishop guards (8. Qxb7): white's one mistake.
const char* queenLost =
    "[Event \"Test\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n\n"
    "1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 5. e3 O-O 6. Nf3 Nbd7 7. Qb3 c5 8. Qxb7 Bxb7 *\n";

// Every test starts from the same reviewed game: SetUp opens the review scene on it, Reviewed()
// waits for the analysis, Press("Learn") starts the lesson, and Try() plays an answer. The order
// matters, because the lesson does not start until the analysis has finished.
class Lesson : public ::testing::Test {
protected:
    // Declared before the app so that it is destroyed after it: members go in reverse order, and
    // the folder outlives the app opened on it.
    testing_support::TemporaryFolder folder;
    std::unique_ptr<platform::testing::TestApp> t;

    void SetUp() override { t = testing_support::OpenReviewOf(folder, queenLost); }
    // The accessors look their object up afresh on each call and dereference it unchecked, so the
    // scene must already hold it.
    ReviewScreen& review() const { return *platform::GameObject::FindObjectOfType<ReviewScreen>(); }
    LessonScreen& lesson() const { return *platform::GameObject::FindObjectOfType<LessonScreen>(); }
    BoardView& view() const { return *platform::GameObject::FindObjectOfType<BoardView>(); }
    platform::Button& Button(const std::string& name) const {
        return *platform::GameObject::Find(name)->GetComponent<platform::Button>();
    }
    std::string Caption(const std::string& name) const {
        return Button(name).gameObject().GetComponentInChildren<platform::Label>()->text;
    }
    std::string Card() const { return lesson().card->text; }
    // Steps the app frame by frame until the analysis reports its end, for at most a minute.
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper.
    void Reviewed() {
        ASSERT_TRUE(testing_support::FramesUntil([this] { t->Frames(1); },
                                                 [this] { return review().Reviewing()->Analysis().Finished(); },
                                                 std::chrono::minutes(1)));
        // One more frame after the end of the analysis, before the tests read the Learn button.
        t->Frames(1);
    }
    // A move dragged on the board, and the frames until it is judged.
    void Try(const std::string& move) {
        // The move is written as start and target square, such as "b3b7".
        testing_support::DragPiece(*t, view(), move);
        ASSERT_TRUE(testing_support::FramesUntil([this] { t->Frames(1); }, [this] { return !lesson().Judging(); },
                                                 std::chrono::minutes(1)));
    }
    void Press(const std::string& button) {
        // Invokes the click event itself instead of tapping the screen, so the button's place and
        // its interactable flag play no part.
        Button(button).onClick.Invoke();
        t->Frames(1);
    }
};

}  // namespace

TEST_F(Lesson, OpensOnceTheReviewIsDoneAndPutsTheReviewAway) {
    EXPECT_FALSE(Button("Learn").interactable) << "not before the review is finished";
    // Pressed although the button is off: the lesson itself has to refuse to start.
    Press("Learn");
    EXPECT_FALSE(lesson().Running());
    Reviewed();
    ASSERT_TRUE(Button("Learn").interactable);
    EXPECT_NE(Caption("Learn").find("(1)"), std::string::npos) << Caption("Learn");

    // These references are taken before the lesson opens, so the same objects can be checked while
    // they are hidden and again once the review is back.
    const platform::Ref<platform::GameObject> players(platform::GameObject::Find("Players"));
    const platform::Ref<platform::GameObject> graph(platform::GameObject::Find("Graph Area"));
    const platform::Ref<platform::GameObject> lessonCard =
        lesson().card->gameObject().transform().parent()->gameObject();
    Press("Learn");
    ASSERT_TRUE(lesson().Running());
    ASSERT_NE(lesson().Current(), nullptr);
    // Plies count from 0: seven full moves are 14 half-moves, so 8. Qxb7 has index 14.
    EXPECT_EQ(lesson().Current()->Current().ply, 14);
    EXPECT_FALSE(players->activeInHierarchy());
    EXPECT_FALSE(graph->activeInHierarchy());
    EXPECT_TRUE(lessonCard->activeInHierarchy());
    EXPECT_NE(Card().find("Find a better move for white"), std::string::npos) << Card();
    EXPECT_NE(Card().find("8. Qxb7?"), std::string::npos) << Card();
    EXPECT_EQ(view().lastMadeMove.Name(), "c7-c5") << "the position before the mistake";
    // Squares count from a1 = 0 along the ranks: b3 is 2 * 8 + 1 = 17.
    EXPECT_EQ(view().PieceNameTagAt(17), BoardView::PieceNameTag(Piece::Queen | Piece::White))
        << "the queen still on b3";

    Press("Back To The Review");
    EXPECT_FALSE(lesson().Running());
    EXPECT_TRUE(players->activeInHierarchy());
    EXPECT_FALSE(lessonCard->activeInHierarchy());
    EXPECT_TRUE(review().enabled);
    // 8... Bxb7 is the last move of the game, where the review stood before the lesson.
    EXPECT_EQ(view().lastMadeMove.Name(), "c8-b7") << "the review's own position again";
}

TEST_F(Lesson, ThreeWrongTriesThenTheHintThenTheEngineMove) {
    using Stage = MistakeLesson::Stage;
    Reviewed();
    Press("Learn");
    // Copied before the first try, to compare with the solution shown after the fourth.
    const Move best = lesson().Current()->Current().bestMove;

    Try("b3b7");  // the mistake again: judged without a search
    EXPECT_EQ(lesson().Current()->WrongTries(), 1);
    EXPECT_NE(Card().find("Qxb7 gives away"), std::string::npos) << Card();
    EXPECT_EQ(view().PieceNameTagAt(17), BoardView::PieceNameTag(Piece::Queen | Piece::White))
        << "back to the position before the try";
    EXPECT_EQ(platform::GameObject::FindObjectOfType<ArrowDrawer>()->activeArrows.size(), 1u) << "the try's arrow";

    // Black's pawn came to c5 on move 7 and attacks b4. Two wrong tries still leave the stage at
    // Trying.
    Try("b3b4");  // the queen where a pawn takes it: analysed
    EXPECT_EQ(lesson().Current()->WrongTries(), 2);
    EXPECT_EQ(lesson().Current()->CurrentStage(), Stage::Trying);
    EXPECT_NE(Card().find("one more, then a hint"), std::string::npos) << Card();

    // The same wrong move counts again each time: this is the third wrong try, and the one below
    // the fourth.
    Try("b3b7");
    EXPECT_EQ(lesson().Current()->CurrentStage(), Stage::Hinted);
    EXPECT_NE(Card().find("Hint: move the "), std::string::npos) << Card();
    EXPECT_EQ(Caption("Next Mistake"), "Skip");

    Try("b3b7");
    EXPECT_EQ(lesson().Current()->CurrentStage(), Stage::Shown);
    EXPECT_NE(Card().find("The engine's move: "), std::string::npos) << Card();
    EXPECT_EQ(platform::GameObject::FindObjectOfType<ArrowDrawer>()->activeArrows.size(), 2u)
        << "the try's arrow and the engine's";
    ASSERT_EQ(lesson().Current()->Solution(), best);
    EXPECT_EQ(Caption("Next Mistake"), "Finish");

    // This was the only mistake, so the next step is the summary. Current() is null from here on,
    // and only the card and the captions can be read. A move the engine had to show does not count
    // as found, hence 0 of 1.
    Press("Next Mistake");
    EXPECT_EQ(lesson().Current(), nullptr);
    EXPECT_NE(Card().find("0 of 1"), std::string::npos) << Card();
    EXPECT_EQ(Caption("Next Mistake"), "Back to the review");
    Press("Next Mistake");
    EXPECT_FALSE(lesson().Running());
}

TEST_F(Lesson, TheEnginesMoveIsFound) {
    Reviewed();
    Press("Learn");
    const Move best = lesson().Current()->Current().bestMove;
    // The answer is the engine's choice, so it is read from the lesson and turned into the two
    // squares that Try() expects; a start square of 17 gives "b3".
    Try(BoardRepresentation::SquareNameFromIndex(best.StartSquare()) +
        BoardRepresentation::SquareNameFromIndex(best.TargetSquare()));
    EXPECT_EQ(lesson().Current()->CurrentStage(), MistakeLesson::Stage::Found);
    EXPECT_EQ(lesson().Found(), 1);
    EXPECT_NE(Card().find("Well found"), std::string::npos) << Card();
    // Unlike a wrong try, which is taken back to the position before it.
    EXPECT_EQ(view().lastMadeMove, best) << "the move found stays on the board";
    Press("Next Mistake");
    EXPECT_NE(Card().find("1 of 1"), std::string::npos) << Card();
}
