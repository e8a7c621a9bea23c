// The move list of the flat games: the rows of a game (also one that starts with black to
// move), a swipe told from a drag, and in "Human2D" and "Ai2D" by mouse and by finger: a tap on
// a move shows its position with the move marked while the game stays as it is, the stepping
// buttons and the keys, "Back to the game", no move made while looking back, the clocks running
// on, the computer's move arriving in the list without changing the board, the whole game
// scrolled in landscape and portrait, a swipe on the board, and the take-back and the end of
// the game bringing the board back to the game.
#include "FlatGame.h"
#include "core/FenUtility.h"
#include "game/BoardSwipe.h"
#include "game/GameMoveList.h"
#include "platform/input/InputSimulator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "view/BoardView.h"
#include "view/HintArrow.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace game_testing {
namespace {

// Twelve moves a side of a quiet opening, long enough to scroll in every arrangement.
const std::vector<std::string> kLongGame{"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "c2c3", "g8f6",
                                         "d2d3", "d7d6", "e1g1", "e8g8", "a2a4", "a7a6", "h2h3", "h7h6",
                                         "b1d2", "c8e6", "f1e1", "f8e8", "c4b3", "d8d7", "d2f1", "a8d8"};

class MoveListScene : public FlatGame {
protected:
    GameMoveList& list() const { return *game().moveList; }

    void PlayAll(const std::vector<std::string>& moves) {
        for (const std::string& move : moves) Play(move);
    }
    // The centre of a part of the HUD on the screen.
    static platform::Vector2 CentreOf(const platform::Component& part) {
        const auto corners = part.GetComponent<platform::RectTransform>()->GetScreenCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Where the move `index` (from 0) stands in the rows in sight; the games here start with
    // white to move.
    platform::Vector2 MoveOnScreen(int index) const {
        const GameMoveList::Place place = GameMoveList::PlaceOf(true, index);
        const int shownRow = place.row - list().firstRow();
        EXPECT_GE(shownRow, 0) << "move " << index << " is in sight";
        const GameMoveList::Row& row = list().rows[static_cast<std::size_t>(shownRow)];
        return CentreOf(place.black ? *row.black : *row.white);
    }
    void Press(const platform::Ref<platform::Button>& button) {
        ASSERT_TRUE(button && button->gameObject().activeInHierarchy());
        t->input->Tap(CentreOf(*button));
        Frames(1);
    }
    // The pieces the view draws, square by square, as the position after the first `plies`
    // moves of the game has them.
    void ExpectViewShows(int plies) const {
        Board position = game().Record().FinalPosition();
        for (int i = static_cast<int>(game().gameMoves.size()); i > plies; i--)
            position.UnmakeMove(game().gameMoves[static_cast<std::size_t>(i - 1)], false);
        for (int square = 0; square < 64; square++) {
            EXPECT_EQ(view().PieceNameTagAt(square), BoardView::PieceNameTag(position.Square[square]))
                << "square " << square << " after " << plies << " moves";
        }
        EXPECT_EQ(view().lastMadeMove,
                  plies > 0 ? game().gameMoves[static_cast<std::size_t>(plies - 1)] : Move::InvalidMove());
    }
    void TouchSwipe(platform::Vector2 from, platform::Vector2 to) {
        const int finger = t->input->BeginTouch(from);
        Frames(1);
        for (int step = 1; step <= 4; step++) {
            t->input->MoveTouch(finger, {from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
            Frames(1);
        }
        t->input->EndTouch(finger);
        Frames(1);
    }
};

TEST(GameMoveListRows, MovesStandInTheirRowsAndColumns) {
    struct Case {
        bool startsWithWhite;
        int moveIndex;
        int row;
        bool black;
    };
    for (const Case& c : {Case{true, 0, 0, false}, Case{true, 1, 0, true}, Case{true, 4, 2, false},
                          Case{false, 0, 0, true}, Case{false, 1, 1, false}, Case{false, 4, 2, true}}) {
        const GameMoveList::Place place = GameMoveList::PlaceOf(c.startsWithWhite, c.moveIndex);
        EXPECT_EQ(place.row, c.row) << c.moveIndex;
        EXPECT_EQ(place.black, c.black) << c.moveIndex;
        EXPECT_EQ(GameMoveList::MoveIndexAt(c.startsWithWhite, 5, c.row, c.black), c.moveIndex);
    }
    // Where a row has no move: white's "..." of a game black opens, past the last move, before the first row.
    EXPECT_EQ(GameMoveList::MoveIndexAt(false, 5, 0, false), std::nullopt);
    EXPECT_EQ(GameMoveList::MoveIndexAt(true, 5, 2, true), std::nullopt);
    EXPECT_EQ(GameMoveList::MoveIndexAt(true, 5, -1, true), std::nullopt);
}

TEST(BoardSwipeSteps, ASwipeIsFarEnoughAndMoreSidewaysThanUpOrDown) {
    struct Case {
        platform::Vector2 to;
        std::optional<int> step;
    };
    // From (500, 500) on a screen whose shorter side is 720: a swipe goes at least 72 pixels.
    for (const Case& c :
         {Case{{400, 500}, 1}, Case{{600, 520}, -1}, Case{{560, 500}, std::nullopt}, Case{{600, 610}, std::nullopt},
          Case{{420, 440}, 1}, Case{{420, 420}, std::nullopt}, Case{{500, 300}, std::nullopt}}) {
        EXPECT_EQ(BoardSwipe::StepOf({500, 500}, c.to, 720), c.step) << c.to.x << "," << c.to.y;
    }
    BoardSwipe swipe;
    EXPECT_EQ(swipe.Follow({true, true, false, false, {500, 500}}, false, 720), std::nullopt);
    EXPECT_EQ(swipe.Follow({false, false, true, false, {300, 500}}, false, 720), std::nullopt)
        << "a press that may not start a swipe makes none";
    EXPECT_EQ(swipe.Follow({true, true, false, false, {500, 500}}, true, 720), std::nullopt);
    EXPECT_EQ(swipe.Follow({false, true, false, false, {300, 500}}, false, 720), std::nullopt) << "still held";
    EXPECT_EQ(swipe.Follow({false, false, true, false, {300, 500}}, false, 720), std::optional<int>(1));
}

TEST_F(MoveListScene, ATapOnAMoveShowsItsPositionUntilBackToTheGame) {
    GameChoices clock;
    clock.clock = TimeControl::TenMinutes();
    Start(clock);
    PlayAll({"e2e4", "e7e5", "g1f3", "b8c6"});
    const std::string fen = FenUtility::CurrentFen(board());

    t->input->Tap(MoveOnScreen(1));  // 1... e5
    Frames(1);
    EXPECT_EQ(game().lookingBack(), std::optional<int>(2));
    ExpectViewShows(2);
    EXPECT_EQ(FenUtility::CurrentFen(board()), fen) << "the game stays where it is";
    EXPECT_EQ(list().Shown().black, "<b>e5</b>\nNc6") << "the move shown is marked";
    EXPECT_TRUE(list().backToGameButton->gameObject().activeInHierarchy());

    // No move is made on the board meanwhile; the clocks run on.
    const double whiteLeft = clocks().side(true).remaining;
    Play("f1c4");
    Seconds(1);
    EXPECT_EQ(FenUtility::CurrentFen(board()), fen);
    EXPECT_EQ(game().gameMoves.size(), 4u);
    ExpectViewShows(2);
    EXPECT_NEAR(clocks().side(true).remaining, whiteLeft - 1.25, 0.1) << "white's clock runs";

    Press(list().backToGameButton);
    EXPECT_EQ(game().lookingBack(), std::nullopt);
    ExpectViewShows(4);
    EXPECT_FALSE(list().backToGameButton->gameObject().activeInHierarchy());
    Play("f1c4");
    EXPECT_EQ(game().gameMoves.size(), 5u) << "play goes on";
}

// A slide still under way when the player looks back does not draw the game over the
// earlier position when it would have ended.
TEST_F(MoveListScene, LookingBackDuringASlideKeepsTheEarlierPosition) {
    Start();
    PlayAll({"e2e4", "e7e5"});
    Tap("g1");
    Tap("f3");
    ASSERT_EQ(game().gameMoves.size(), 3u);
    Press(list().backButton);
    Seconds(1);
    EXPECT_EQ(game().lookingBack(), std::optional<int>(2));
    ExpectViewShows(2);
    Press(list().forwardButton);
    ExpectViewShows(3);
}

TEST_F(MoveListScene, TheButtonsAndTheKeysStepThroughTheGame) {
    Start();
    PlayAll({"e2e4", "e7e5", "g1f3", "b8c6"});
    struct Step {
        const char* what;
        std::optional<int> shown;
    };
    const auto button = [this](const char* what) -> platform::Ref<platform::Button> {
        const std::string name = what;
        if (name == "first") return list().firstButton;
        if (name == "back") return list().backButton;
        if (name == "forward") return list().forwardButton;
        return list().lastButton;
    };
    for (const Step& step : {Step{"back", 3}, Step{"back", 2}, Step{"first", 0}, Step{"forward", 1},
                             Step{"last", std::nullopt}, Step{"first", 0}, Step{"forward", 1}, Step{"forward", 2},
                             Step{"forward", 3}, Step{"forward", std::nullopt}}) {
        Press(button(step.what));
        EXPECT_EQ(game().lookingBack(), step.shown) << step.what;
        ExpectViewShows(step.shown.value_or(4));
    }
    EXPECT_FALSE(list().forwardButton->interactable) << "nothing after the game";
    using platform::KeyCode;
    for (const auto& [key, shown] :
         std::vector<std::pair<KeyCode, std::optional<int>>>{{KeyCode::LeftArrow, 3},
                                                             {KeyCode::LeftArrow, 2},
                                                             {KeyCode::Home, 0},
                                                             {KeyCode::RightArrow, 1},
                                                             {KeyCode::End, std::nullopt},
                                                             {KeyCode::UpArrow, 0},
                                                             {KeyCode::DownArrow, std::nullopt}}) {
        t->input->Stroke(key);
        EXPECT_EQ(game().lookingBack(), shown) << static_cast<int>(key);
    }
    EXPECT_TRUE(list().backButton->interactable) << "back from the game is offered";
}

TEST_F(MoveListScene, TheComputersMoveArrivesInTheListWithoutMovingTheBoard) {
    GameChoices computer;
    computer.computer = true;
    Start(computer);
    testing_support::HoldComputer(*game().aiSettings);
    Play("e2e4");
    ASSERT_TRUE(game().computerToMove());
    Press(list().firstButton);
    ASSERT_EQ(game().lookingBack(), std::optional<int>(0));
    testing_support::ReleaseComputer(*game().aiSettings);
    ASSERT_TRUE(testing_support::PlayComputerMove(game(), [this] { Frames(1); }));
    Seconds(0.5f);
    EXPECT_EQ(game().gameMoves.size(), 2u);
    EXPECT_EQ(game().lookingBack(), std::optional<int>(0)) << "the player still looks at the start";
    ExpectViewShows(0);
    EXPECT_EQ(list().Shown().numbers, "1.");
    EXPECT_NE(list().Shown().black, "") << "the computer's move is in the list";
    EXPECT_FALSE(game().computerToMove()) << "the player is to move";

    Press(list().lastButton);
    EXPECT_EQ(game().lookingBack(), std::nullopt);
    ExpectViewShows(2);
    Play("d2d4");
    EXPECT_EQ(game().gameMoves.size(), 3u);
}

TEST_F(MoveListScene, TheWholeGameScrollsInLandscapeAndPortrait) {
    Start();
    PlayAll(kLongGame);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        t->parts.window->Resize(width, height);
        Frames(2);
        const int rows = list().visibleRows();
        ASSERT_GE(rows, 3) << width << "x" << height;
        EXPECT_LT(rows, 12) << "the game is longer than the rows in sight";
        EXPECT_EQ(list().firstRow(), 12 - rows) << "the latest rows";
        EXPECT_EQ(list().Shown().numbers.substr(list().Shown().numbers.rfind('\n') + 1), "12.");

        // A drag down the rows brings the opening into sight, the wheel a row a notch.
        const platform::Vector2 middle = CentreOf(*list().rowsArea);
        const float rowPixels = MoveOnScreen(2 * list().firstRow()).y - MoveOnScreen(2 * list().firstRow() + 2).y;
        t->input->MovePointer(middle);
        t->input->PressButton();
        Frames(1);
        for (int i = 1; i <= 20; i++) {
            t->input->MovePointer({middle.x, middle.y - rowPixels * 12 * i / 20});
            Frames(1);
        }
        t->input->ReleaseButton();
        Frames(1);
        EXPECT_EQ(list().firstRow(), 0) << "dragged to the top";
        EXPECT_EQ(game().lookingBack(), std::nullopt) << "a drag picks no move";
        t->input->MovePointer(middle);
        t->input->Scroll({0, -1});
        Frames(1);
        EXPECT_EQ(list().firstRow(), 1);
        t->input->Scroll({0, 1});
        Frames(1);
        EXPECT_EQ(list().firstRow(), 0);

        // A tap on the first move, and the list keeps it in sight while stepping back out.
        t->input->Tap(MoveOnScreen(0));
        Frames(1);
        EXPECT_EQ(game().lookingBack(), std::optional<int>(1));
        ExpectViewShows(1);
        Press(list().lastButton);
        EXPECT_EQ(list().firstRow(), 12 - rows) << "back to the latest rows with the game";
    }
}

TEST_F(MoveListScene, ASwipeOnTheBoardStepsBackAndForwardButADragMovesAPiece) {
    Start();
    PlayAll({"e2e4", "e7e5", "g1f3"});
    // Black to move: a swipe from an empty square, or from a white piece, steps through the game.
    TouchSwipe(ScreenPoint("c4"), ScreenPoint("f4"));
    EXPECT_EQ(game().lookingBack(), std::optional<int>(2)) << "a swipe to the right goes back";
    TouchSwipe(ScreenPoint("a3"), ScreenPoint("d3"));
    EXPECT_EQ(game().lookingBack(), std::optional<int>(1));
    TouchSwipe(ScreenPoint("f5"), ScreenPoint("b5"));
    EXPECT_EQ(game().lookingBack(), std::optional<int>(2)) << "to the left forward";
    TouchSwipe(ScreenPoint("f5"), ScreenPoint("b5"));
    EXPECT_EQ(game().lookingBack(), std::nullopt) << "forward to the game";
    TouchSwipe(ScreenPoint("b3"), ScreenPoint("f3"));
    EXPECT_EQ(game().lookingBack(), std::optional<int>(2)) << "from a white piece, black to move";
    TouchSwipe(ScreenPoint("f5"), ScreenPoint("b5"));
    ASSERT_EQ(game().lookingBack(), std::nullopt);

    // On the game's position, black's knight taken sideways is black's piece, not a swipe.
    TouchSwipe(ScreenPoint("g8"), ScreenPoint("e7"));
    EXPECT_EQ(game().lookingBack(), std::nullopt);
}

TEST_F(MoveListScene, ATakeBackOrTheEndOfTheGameBringsTheBoardBackToTheGame) {
    Start();
    PlayAll({"f2f3", "e7e5"});
    Press(list().backButton);
    ASSERT_EQ(game().lookingBack(), std::optional<int>(1));
    hud().undoBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(game().lookingBack(), std::nullopt);
    EXPECT_EQ(game().gameMoves.size(), 1u);
    ExpectViewShows(1);

    // Fool's mate, then a look back: the game has ended and its moves can still be looked at.
    Play("e7e5");
    Play("g2g4");
    Play("d8h4");
    ASSERT_NE(game().gameResult, Result::Playing);
    Press(list().firstButton);
    EXPECT_EQ(game().lookingBack(), std::optional<int>(0));
    ExpectViewShows(0);
}

// The hint's arrow is for the game's position: it waits aside while the board shows another,
// also when the hint is found meanwhile.
TEST_F(MoveListScene, TheHintsArrowWaitsWhileLookingBack) {
    GameChoices computer;
    computer.computer = true;
    for (const bool foundWhileLookingBack : {false, true}) {
        SCOPED_TRACE(foundWhileLookingBack ? "found while looking back" : "shown, then looking back");
        Start(computer);
        Play("e2e4");
        ASSERT_TRUE(WaitForComputer());
        game().hintSettings->searchNodes = 3000;
        game().hintLimits.moveTime = std::chrono::minutes(10);
        const HintArrow& arrow = *platform::GameObject::FindObjectOfType<HintArrow>();
        hud().hintBtn->onClick.Invoke();
        if (foundWhileLookingBack) Press(list().backButton);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (game().hintSearching() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
        if (!foundWhileLookingBack) {
            ASSERT_FALSE(arrow.shown().IsInvalid());
            Press(list().backButton);
        }
        ASSERT_EQ(game().lookingBack(), std::optional<int>(1));
        EXPECT_TRUE(arrow.shown().IsInvalid()) << "no arrow over the earlier position";
        Press(list().backToGameButton);
        const Move hint = arrow.shown();
        ASSERT_FALSE(hint.IsInvalid()) << "the arrow is back with the game";
        EXPECT_TRUE(Piece::IsColour(board().Square[hint.StartSquare()], Piece::White));
    }
}

}  // namespace
}  // namespace game_testing
