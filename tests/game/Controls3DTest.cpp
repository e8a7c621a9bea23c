// The controls of the 3D games, reached by a finger held sideways and upright: against the
// computer the take-back, the hint's arrow on the board, the board turned round, the draw offer
// and resigning; between two people a draw the other player accepts.
#include "Game3D.h"
#include "ScopedDataFolder.h"
#include "ScreenCentre.h"
#include "game/GameManagerBase.h"
#include "game/HudLayout.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "view/HintArrow.h"

#include <chrono>
#include <thread>

namespace game_testing {
namespace {

// Drives the HUD of a 3D game by touch alone and checks the game, the camera and the cards after
// each control. Every tap goes through Press, which finds the centre of the control on the screen
// and lets frames run so that the game sees finger and pointer go down and up together. The first
// test plays the same sequence in both window shapes; the second answers a draw offer between two
// people.
class Controls3D : public Game3D {
protected:
    testing_support::ScopedDataFolder dataFolder;

    // Runs once dataFolder exists, as members are built before the constructor's body, so the
    // preferences are read again with the test's own folder in place.
    Controls3D() { platform::Preferences::Reload(); }
    ~Controls3D() override {
        // The game goes before the preferences are read again; dataFolder outlives this body.
        t.reset();
        platform::Preferences::Reload();
    }

    // A finger on a button: as a phone reports a finger landing alone, it is also the pointer,
    // pressed with it.
    void Press(platform::Component& part) {
        const platform::Vector2 point = testing_support::ScreenCentre(part);
        const int finger = t->input->BeginTouch(point);
        t->input->MovePointer(point);
        t->input->PressButton();
        // One frame with the finger down, so that press and release do not fall in the same frame.
        Frames(1);
        t->input->EndTouch(finger);
        t->input->ReleaseButton();
        Frames(2);
    }
    void Press(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(object, nullptr) << name << " is not on the screen";
        Press(*object->GetComponent<platform::RectTransform>());
    }
    void PauseAndPress(const std::string& name) {
        Press(*hud().GetComponent<HudLayout>()->pauseButton);
        Press(name);
    }
    bool Shown(const platform::Ref<platform::GameObject>& object) const {
        return object && object->activeInHierarchy();
    }
};

TEST_F(Controls3D, EveryControlIsReachableByAFingerAgainstTheComputer) {
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "sideways");
        Game3DChoices choices;
        choices.scene = "Ai3D";
        choices.touchScreen = true;
        Start(choices);
        if (upright) {
            // The window changes shape after the start, so the frames that follow must run before
            // any button's centre is taken.
            t->parts.window->Resize(540, 960);
            Frames(2);
        }
        // With ten minutes allowed, the 3000 positions are what ends the search, whatever the
        // machine's speed.
        game().hintSettings->searchNodes = 3000;
        game().hintLimits.moveTime = std::chrono::minutes(10);

        Play("e2e4");
        ASSERT_TRUE(WaitForComputer());
        ASSERT_TRUE(hud().undoBtn->gameObject().activeInHierarchy());
        Press(*hud().undoBtn);
        EXPECT_TRUE(game().moves.empty()) << "the take-back";
        EXPECT_EQ(PieceOn("e2"), Piece::Pawn | Piece::White);

        Press(*hud().hintBtn);
        while (game().hintSearching()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The search ends outside the frame loop; the game needs a frame to take its result and
        // show the arrow.
        Frames(1);
        const HintArrow& arrow = *platform::GameObject::FindObjectOfType<HintArrow>();
        ASSERT_NE(arrow.arrow(), nullptr) << "the hint's arrow";
        EXPECT_NEAR(arrow.arrow()->transform().position().y, 0.02f, 1e-4f) << "flat on the squares";

        ASSERT_TRUE(camera().FacesWhite());
        Press(*hud().flipBtn);
        Seconds(1.5f);
        EXPECT_FALSE(camera().FacesWhite()) << "the camera turned to black's side";
        EXPECT_TRUE(hud().GetComponent<HudLayout>()->swapped()) << "and the cards with it";

        // The take-back has left no moves, so the offer comes at the start of the game and the
        // answer is read without waiting for a search.
        PauseAndPress("Offer a draw");
        EXPECT_EQ(hud().noteText->text, "The computer declines");
        PauseAndPress("Resign");
        Press("Yes");
        EXPECT_EQ(game().gameResult, Result::WhiteResigned);
        EXPECT_TRUE(Shown(hud().gameOverPanel));
    }
}

TEST_F(Controls3D, BetweenTwoPeopleADrawIsAcceptedOnTheBoard) {
    Game3DChoices choices;
    choices.touchScreen = true;
    Start(choices);
    Play("e2e4");
    PauseAndPress("Offer a draw");
    // After e2e4 it is black's turn, so player 2 is the one offering and player 1 is asked.
    EXPECT_EQ(hud().questionText->text, "Player 1, Player 2 offers a draw.");
    Press("Yes");
    EXPECT_EQ(game().gameResult, Result::DrawAgreed);
    EXPECT_TRUE(Shown(hud().gameOverPanel));
}

}  // namespace
}  // namespace game_testing
