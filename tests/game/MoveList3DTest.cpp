// The move list on the 3D board ("Human3D", "Ai3D"): a tap on a move shows its position in
// the models while the game stays as it is and no move is made on the board, "Back to the
// game", and against the computer its move arriving while the player looks back (also in the
// pause before its slide) without a model moving, the board unlocked for the player's next
// move.
#include "Game3D.h"
#include "game/GameMoveList.h"
#include "platform/input/InputSimulator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <optional>
#include <string>
#include <vector>

namespace game_testing {
namespace {

using Strings = std::vector<std::string>;

class MoveList3D : public Game3D {
protected:
    GameMoveList& list() const { return *game().moveList; }

    static platform::Vector2 CentreOf(const platform::Component& part) {
        const auto corners = part.GetComponent<platform::RectTransform>()->GetScreenCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // The HUD is tapped by the pointer, which a lone finger becomes (as the browser's input
    // makes it); the board by finger on a touch device. The games here start with white to
    // move and fit in the rows in sight.
    void TapMove(int index) {
        const GameMoveList::Place place = GameMoveList::PlaceOf(true, index);
        const GameMoveList::Row& row = list().rows[static_cast<std::size_t>(place.row - list().firstRow())];
        t->input->Tap(CentreOf(place.black ? *row.black : *row.white));
        Frames(1);
    }
    void Press(const platform::Ref<platform::Button>& button) {
        ASSERT_TRUE(button && button->gameObject().activeInHierarchy());
        t->input->Tap(CentreOf(*button));
        Frames(1);
    }
};

TEST_F(MoveList3D, ATapOnAMoveShowsItsPositionInTheModelsUntilBackToTheGame) {
    Game3DChoices byFinger;
    byFinger.touchScreen = true;
    Start(byFinger);
    for (const char* move : {"e2e4", "e7e5", "g1f3"}) Play(move);
    ASSERT_EQ(game().gameMoves.size(), 3u);

    TapMove(0);
    EXPECT_EQ(game().lookingBack(), std::optional<int>(1));
    EXPECT_FALSE(Models("e4").empty()) << "1. e4 stands";
    EXPECT_FALSE(Models("e7").empty()) << "black's pawn is home";
    EXPECT_TRUE(Models("e5").empty());
    EXPECT_FALSE(Models("g1").empty()) << "the knight is home";
    EXPECT_EQ(view().lastMadeMove, game().gameMoves[0]);

    // Black's move on the board does nothing while looking back.
    Play("b8c6");
    EXPECT_EQ(game().gameMoves.size(), 3u);
    EXPECT_FALSE(Models("b8").empty());

    Press(list().backToGameButton);
    EXPECT_EQ(game().lookingBack(), std::nullopt);
    EXPECT_FALSE(Models("f3").empty());
    EXPECT_TRUE(Models("g1").empty());
    Play("b8c6");
    EXPECT_EQ(game().gameMoves.size(), 4u) << "play goes on";
}

TEST_F(MoveList3D, TheComputersMoveArrivesWithoutAModelMovingAlsoInThePauseBeforeItsSlide) {
    for (const bool duringPause : {false, true}) {
        Game3DChoices computer;
        computer.scene = "Ai3D";
        Start(computer);
        testing_support::HoldComputer(*game().aiSettings);
        Play("e2e4");
        ASSERT_TRUE(game().computerToMove());
        if (!duringPause) Press(list().firstButton);
        testing_support::ReleaseComputer(*game().aiSettings);
        ASSERT_TRUE(ComputerMoves());
        if (duringPause) {
            Frames(2);  // the computer's move waits to slide
            Press(list().firstButton);
        }
        Seconds(3);
        const std::string why = duringPause ? "looked back in the pause" : "looked back while it thought";
        EXPECT_EQ(game().gameMoves.size(), 2u) << why;
        EXPECT_EQ(game().lookingBack(), std::optional<int>(0)) << why;
        EXPECT_FALSE(Models("e2").empty()) << why << ": the start stands on the board";
        EXPECT_TRUE(Models("e4").empty()) << why;
        EXPECT_FALSE(Globals::inputLock) << why;

        Press(list().lastButton);
        EXPECT_EQ(game().lookingBack(), std::nullopt) << why;
        const Move reply = game().gameMoves[1];
        const std::string target = BoardRepresentation::SquareNameFromIndex(reply.TargetSquare());
        EXPECT_FALSE(Models(target).empty()) << why << ": the computer's piece on " << target;
        Play("d2d4");
        EXPECT_EQ(game().gameMoves.size(), 3u) << why << ": the player moves again";
    }
}

}  // namespace
}  // namespace game_testing
