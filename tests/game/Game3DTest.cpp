// The 3D game scenes played through their camera on the headless backend: "Human3D" by mouse
// and by finger with the camera turning to the player to move behind its fade, captures into
// the model trays and their take-back; a drag that turns the camera and selects nothing; "Ai3D"
// with its input lock, its computer's pause, its clocks and trays, and a restart mid-move that
// leaves nothing running; "BoardPlus" played by dragging and exported with the E key.
#include "Game3D.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "game/GameExport.h"
#include "game/GameManagerPlus.h"
#include "game/GameMoveList.h"
#include "game/HumanPlayerBase.h"
#include "game/PromotionChooser.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/input/InputSimulator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game_testing {
namespace {

using Strings = std::vector<std::string>;

class Game3DPlay : public Game3D {
protected:
    // The labels of the models standing in a tray, from its first slot to the first empty one.
    Strings Tray(bool black) const {
        Strings tags;
        auto& trays = static_cast<GameManager3DBase&>(game()).cutPieceTrays;
        for (const auto& slot : black ? trays.p2CutPiece : trays.p1CutPiece) {
            if (slot->transform().childCount() == 0) break;
            tags.push_back(slot->transform().GetChild(0).gameObject().GetComponent<PieceLabel>()->text);
        }
        return tags;
    }
    void PressUndo() {
        ASSERT_TRUE(hud().undoBtn->gameObject().activeInHierarchy()) << "the undo button is offered";
        hud().undoBtn->onClick.Invoke();
        Frames(1);
    }
    HumanPlayerBase& human() const { return dynamic_cast<HumanPlayerBase&>(*game().playerToMove()); }
};

TEST_F(Game3DPlay, Human3DTurnsTheCameraToThePlayerToMoveAfterEveryMove) {
    Start();
    // The turn at the start fades in from opaque and faces white.
    EXPECT_GT(OverlayAlpha(), 0.9f);
    Seconds(1.0f);
    EXPECT_TRUE(FacesWhite());
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0);

    Tap("e2");
    Tap("e4");
    ASSERT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White);
    // The overlay fades to opaque, the camera is sent round, and the overlay fades back.
    float darkest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        darkest = std::max(darkest, OverlayAlpha());
        if (frame < 30) {
            EXPECT_TRUE(FacesWhite()) << "the camera waits for the fade, frame " << frame;
        }
    }
    EXPECT_FLOAT_EQ(darkest, 1);
    Seconds(1.0f);
    EXPECT_FALSE(FacesWhite()) << "black's turn: the camera looks from black's side";
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0);
    EXPECT_FLOAT_EQ(camera().rotY, 180);
    // Each player's card stays on the side of the board nearest them.
    auto cardBottom = [&](int player) {
        const auto& mark = player == 1 ? hud().p1TurnMark : hud().p2TurnMark;
        return mark->transform()
            .parent()
            ->gameObject()
            .GetComponent<platform::RectTransform>()
            ->GetScreenCorners()[0]
            .y;
    };
    EXPECT_LT(cardBottom(2), cardBottom(1)) << "black's player at the bottom";

    Play("e7e5");
    EXPECT_TRUE(FacesWhite());
    EXPECT_FLOAT_EQ(camera().rotY, 0);
    EXPECT_LT(cardBottom(1), cardBottom(2)) << "white's player at the bottom again";
}

// The U key between two people is the undo button's one take-back a move: the camera and the
// frame go back to the side to move, and the move before stays marked.
TEST_F(Game3DPlay, Human3DTheUKeyTakesBackOnceAMoveAsTheButtonDoes) {
    Start();
    Seconds(1.0f);
    Play("e2e4");
    Play("e7e5");
    t->input->Stroke(platform::KeyCode::U);
    Seconds(1.6f);
    EXPECT_EQ(PieceOn("e7"), Piece::Pawn | Piece::Black);
    EXPECT_FALSE(FacesWhite()) << "black moves again";
    EXPECT_TRUE(hud().p2TurnMark->activeInHierarchy());
    EXPECT_FALSE(hud().p1TurnMark->activeInHierarchy());
    const auto markers = [this](const std::string& square) {
        Strings names;
        const platform::Transform& tile = view().squareObjects[square[0] - 'a'][square[1] - '1']->transform();
        for (std::size_t i = 1; i < tile.childCount(); ++i) names.push_back(tile.GetChild(i).gameObject().name);
        return names;
    };
    EXPECT_EQ(markers("e4"), Strings{"Last Move"}) << "white's move is marked again";
    t->input->Stroke(platform::KeyCode::U);
    Seconds(0.2f);
    EXPECT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White) << "one take-back a move";
    EXPECT_FALSE(hud().undoBtn->gameObject().activeInHierarchy());
}

// The wheel turned up comes closer; "Reset view" brings the start view back; and at the end
// of a game the camera stays where it is.
TEST_F(Game3DPlay, TheWheelZoomsInTheResetViewComesBackAndTheEndLeavesTheCamera) {
    Start();
    Seconds(1.0f);
    const float startView = platform::Camera::main()->fieldOfView;
    t->input->Scroll({0, 1});
    Frames(1);
    EXPECT_LT(platform::Camera::main()->fieldOfView, startView) << "closer";
    t->input->Scroll({0, -2});
    Frames(1);
    EXPECT_GT(platform::Camera::main()->fieldOfView, startView) << "further";
    // Turn the camera with a drag from an empty square, then reset.
    const platform::Vector2 e4 = ScreenPoint("e4");
    t->input->MovePointer(e4);
    t->input->PressButton(0);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        t->input->MovePointer(e4 + platform::Vector2(30.0f * i, -10.0f * i));
        Frames(1);
    }
    t->input->ReleaseButton(0);
    Frames(1);
    ASSERT_GT(std::abs(camera().rotY), 5);
    platform::GameObject* reset = platform::GameObject::Find("Reset View");
    ASSERT_NE(reset, nullptr);
    platform::Vector2 centre{0, 0};
    for (const platform::Vector2 corner : reset->GetComponent<platform::RectTransform>()->GetScreenCorners()) {
        centre += corner * 0.25f;
    }
    TapScreen(centre);
    EXPECT_FLOAT_EQ(camera().rotY, 0);
    EXPECT_FLOAT_EQ(camera().rotX, CameraMovement::startTilt);
    EXPECT_FLOAT_EQ(platform::Camera::main()->fieldOfView, startView);
    Seconds(1.0f);
    EXPECT_TRUE(FacesWhite());

    // Fool's mate: the camera stays on black's side, where it was for the mating move.
    for (const char* move : {"f2f3", "e7e5", "g2g4"}) Play(move);
    ASSERT_FALSE(FacesWhite());
    Play("d8h4");
    ASSERT_EQ(game().gameResult, Result::WhiteIsMated);
    Seconds(2.0f);
    EXPECT_FALSE(FacesWhite()) << "no turn to the loser's side";
    EXPECT_FLOAT_EQ(camera().rotY, 180);
    // The game-over panel covers the HUD's buttons: a tap where "Reset view" stands is the panel's.
    t->input->Scroll({0, 1});
    Frames(1);
    const float closer = platform::Camera::main()->fieldOfView;
    ASSERT_LT(closer, startView);
    Seconds(1.2f);
    ASSERT_TRUE(hud().gameOverPanel->activeInHierarchy());
    TapScreen(centre);
    EXPECT_FLOAT_EQ(platform::Camera::main()->fieldOfView, closer) << "the view was not reset through the panel";
}

TEST_F(Game3DPlay, Human3DByMouseToMateWithACaptureInTheTray) {
    Start();
    Seconds(1.0f);
    for (const char* move : {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"}) Play(move);
    EXPECT_EQ(game().gameResult, Result::BlackIsMated);
    EXPECT_EQ(game().resultUI->text, "Checkmate!");
    EXPECT_EQ(Tray(true), Strings{"0_B"}) << "the pawn taken on f7, read from its model's label";
    EXPECT_TRUE(Tray(false).empty());
    EXPECT_EQ(Models("f7"), Strings{"4_W"});
}

TEST_F(Game3DPlay, ACaptureInTheTrayAndItsTakeBack) {
    Start();
    Seconds(1.0f);
    for (const char* move : {"e2e4", "d7d5", "e4d5"}) Play(move);
    EXPECT_EQ(Tray(true), Strings{"0_B"});
    ASSERT_FALSE(FacesWhite());
    PressUndo();
    EXPECT_EQ(PieceOn("d5"), Piece::Pawn | Piece::Black);
    EXPECT_EQ(Models("d5"), Strings{"0_B"}) << "the view shows the pawn back";
    Seconds(0.4f);
    EXPECT_EQ(Tray(true), Strings{"0_B"}) << "the tray gives it back half a second later";
    Seconds(0.2f);
    EXPECT_TRUE(Tray(true).empty());
    Seconds(1.2f);
    EXPECT_TRUE(FacesWhite()) << "the camera turned back to white, who moves again";
    Play("e4d5");
    EXPECT_EQ(Tray(true), Strings{"0_B"}) << "and the capture can be made again";
}

// A capture within the half second a taken-back piece waits to leave its tray: the piece
// leaves first, and the new capture takes its own slot.
TEST_F(Game3DPlay, ACaptureSoonAfterATakeBackLeavesTheTrayHoldingOnlyTheNewCapture) {
    Game3DChoices choices;
    choices.fen = "4k3/8/8/3p1n2/4P3/8/8/4K3 w - - 0 1";
    Start(choices);
    Seconds(1.0f);
    Play("e4d5");
    EXPECT_EQ(Tray(true), Strings{"0_B"});
    PressUndo();
    Tap("e4");
    Tap("f5");
    ASSERT_EQ(PieceOn("f5"), Piece::Pawn | Piece::White) << "the knight taken";
    EXPECT_EQ(Tray(true), Strings{"2_B"}) << "the pawn left the tray before the knight came";
    Seconds(1.0f);
    EXPECT_EQ(Tray(true), Strings{"2_B"}) << "the knight stays; the pawn has gone back to the board";
}

TEST_F(Game3DPlay, Human3DByFingerAndByMouseCastlingEnPassantAndPromotion) {
    for (const bool finger : {true, false}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        Game3DChoices choices;
        choices.touchScreen = finger;
        choices.fen = "r3k3/6P1/8/3pP3/8/8/8/4K3 w q d6 0 1";
        Start(choices);
        ASSERT_EQ(camera().rotateMethod, finger ? RotateMethod::Touch : RotateMethod::Mouse);
        Seconds(1.0f);
        Play("e5d6");  // en passant
        EXPECT_EQ(PieceOn("d6"), Piece::Pawn | Piece::White);
        EXPECT_EQ(PieceOn("d5"), Piece::None);
        EXPECT_TRUE(Models("d5").empty());
        EXPECT_EQ(Tray(true), Strings{"0_B"});
        Play("e8c8");  // black castles long
        EXPECT_EQ(PieceOn("d8"), Piece::Rook | Piece::Black);
        EXPECT_EQ(Models("c8"), Strings{"5_B"});
        // A pawn reaching the last rank: the chooser offers the pieces; a tap beside them
        // keeps the queen.
        Tap("g7");
        Tap("g8");
        EXPECT_TRUE(game().promotionChooser->isOpen());
        TapScreen({20, 20});
        Seconds(1.6f);
        EXPECT_EQ(PieceOn("g8"), Piece::Queen | Piece::White);
        EXPECT_EQ(Models("g8"), Strings{"4_W"});
    }
}

// One finger (or the mouse) turns the camera from an empty square and carries a piece from an
// own piece; a carried piece moves only when it is let go over its target.
TEST_F(Game3DPlay, ADragFromAnEmptySquareTurnsTheCameraAndOneFromAPieceCarriesIt) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "finger" : "mouse");
        Game3DChoices choices;
        choices.touchScreen = touch;
        Start(choices);
        Seconds(1.0f);
        // Presses, moves and a release, a frame each; the pointer's path ends at `to`.
        const auto drag = [&](platform::Vector2 from, platform::Vector2 to, int steps) {
            int finger = 0;
            if (touch) {
                finger = t->input->BeginTouch(from);
            } else {
                t->input->MovePointer(from);
                t->input->PressButton(0);
            }
            Frames(1);
            for (int i = 1; i <= steps; ++i) {
                const platform::Vector2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
                if (touch) {
                    t->input->MoveTouch(finger, at);
                } else {
                    t->input->MovePointer(at);
                }
                Frames(1);
            }
            if (touch) {
                t->input->EndTouch(finger);
            } else {
                t->input->ReleaseButton(0);
            }
            Frames(1);
        };
        const float turnBefore = touch ? camera().swipeDirection.x : camera().rotY;
        const platform::Vector2 e4 = ScreenPoint("e4");
        drag(e4, e4 + platform::Vector2(250, 0), 10);
        Frames(30);
        EXPECT_EQ(human().currentState, HumanPlayerBase::InputState::None) << "nothing selected";
        const float turned = touch ? camera().swipeDirection.x : camera().rotY;
        EXPECT_GT(std::abs(turned - turnBefore), 5) << "the camera turned";

        // The pawn carried from e2 over e3 to e4: nothing moves on the way, the camera stays.
        const platform::Vector2 e2 = ScreenPoint("e2"), e3 = ScreenPoint("e3"), target = ScreenPoint("e4");
        int finger = 0;
        if (touch) {
            finger = t->input->BeginTouch(e2);
        } else {
            t->input->MovePointer(e2);
            t->input->PressButton(0);
        }
        Frames(1);
        for (const platform::Vector2 at : {(e2 + e3) * 0.5f, e3, (e3 + target) * 0.5f, target}) {
            if (touch) {
                t->input->MoveTouch(finger, at);
            } else {
                t->input->MovePointer(at);
            }
            Frames(1);
            EXPECT_EQ(PieceOn("e2"), Piece::Pawn | Piece::White) << "nothing is played before the release";
        }
        EXPECT_EQ(human().currentState, HumanPlayerBase::InputState::DraggingPiece);
        EXPECT_FLOAT_EQ(touch ? camera().swipeDirection.x : camera().rotY, turned) << "a carried piece turns no camera";
        const platform::Vector3 carried = view().squarePieceObjects[4][1]->transform().position();
        EXPECT_NEAR(carried.z, 3, 0.6) << "the pawn stands over e4 under the pointer";
        if (touch) {
            t->input->EndTouch(finger);
        } else {
            t->input->ReleaseButton(0);
        }
        Frames(1);
        EXPECT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White);
        Seconds(0.2f);
        EXPECT_EQ(Models("e4"), Strings{"0_W"}) << "it has slid the rest of the way";
    }
}

TEST_F(Game3DPlay, ClicksAndTapsShorterThanAFrameAreNeverLost) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "finger" : "mouse");
        Game3DChoices choices;
        choices.touchScreen = touch;
        Start(choices);
        Seconds(1.0f);
        // A press and its release before the next frame.
        const auto quickTap = [&](const std::string& square) {
            const platform::Vector2 at = ScreenPoint(square);
            if (touch) {
                t->input->EndTouch(t->input->BeginTouch(at));
            } else {
                t->input->MovePointer(at);
                t->input->PressButton(0);
                t->input->ReleaseButton(0);
            }
            Frames(2);
        };
        quickTap("e2");
        quickTap("e4");
        Seconds(1.6f);
        EXPECT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White);
        EXPECT_EQ(game().moves.size(), 1u);
    }
}

// In "Ai3D" the side to move is framed from the start; the computer's reply comes half a
// second after the player's move has slid into place, and the score sheet shows it as the
// board starts to; input stays locked until it has been shown.
TEST_F(Game3DPlay, Ai3DFramesTheSideToMoveAndShowsTheReplyOnTheSheetAsOnTheBoard) {
    Game3DChoices ai;
    ai.scene = "Ai3D";
    ai.clock = TimeControl::TenMinutes();
    Start(ai);
    EXPECT_FALSE(Globals::inputLock);
    EXPECT_EQ(clocks().turn(), std::optional<bool>(true)) << "white's clock runs from the start";
    EXPECT_TRUE(hud().p1TurnMark->activeInHierarchy()) << "and the player is framed";
    Tap("e2");
    Tap("e4");
    EXPECT_TRUE(Globals::inputLock) << "locked from the move";
    ASSERT_TRUE(game().computerToMove());
    for (int frames = 0; view().sliding() && frames < 60; frames++) Frames(1);
    // Found before another frame runs, the reply still waits half a second.
    const double slid = platform::Time::time();
    ASSERT_TRUE(testing_support::ComputerMoveReady(game()));
    for (int frames = 0; game().moves.size() == 1 && frames < 600; frames++) Frames(1);
    ASSERT_EQ(game().moves.size(), 2u);
    EXPECT_NEAR(platform::Time::time() - slid, GameManagerBase::computerReplyPauseSeconds, 1.5 * frameTime);
    const Move reply = game().moves.back();
    const std::string from = BoardRepresentation::SquareNameFromIndex(reply.StartSquare());
    EXPECT_TRUE(view().sliding()) << "the reply slides as it is made";
    EXPECT_NE(game().moveList->Shown().black, "") << "and the move list shows it at once";
    EXPECT_TRUE(Globals::inputLock);
    EXPECT_EQ(clocks().turn(), std::optional<bool>(false)) << "the computer's clock ran while it thought";
    // Taps while locked select nothing.
    Tap("d2");
    EXPECT_EQ(human().currentState, HumanPlayerBase::InputState::None);
    Seconds(0.7f);
    EXPECT_TRUE(Models(from).empty()) << "the reply has been shown";
    EXPECT_FALSE(Globals::inputLock);
    EXPECT_EQ(clocks().turn(), std::optional<bool>(true)) << "the player's clock runs once the reply is shown";
    Tap("d2");
    EXPECT_EQ(human().currentState, HumanPlayerBase::InputState::PieceSelected);
}

TEST_F(Game3DPlay, Ai3DWithPlayerOneBlackTurnsToBlacksSideAndTheComputerOpens) {
    Game3DChoices ai;
    ai.scene = "Ai3D";
    ai.p1Color = "black";
    Start(ai);
    EXPECT_EQ(game().whitePlayerType, GameManagerBase::PlayerType::AI);
    EXPECT_EQ(game().blackPlayerType, GameManagerBase::PlayerType::Human);
    ASSERT_TRUE(WaitForComputer());
    EXPECT_FALSE(FacesWhite());
    EXPECT_EQ(game().moves.size(), 1u);
    EXPECT_FALSE(board().WhiteToMove);
}

TEST_F(Game3DPlay, Ai3DCapturesGoIntoTheTraysToo) {
    Game3DChoices ai;
    ai.scene = "Ai3D";
    ai.fen = "4k3/8/8/3q4/4P3/8/8/4K3 w - - 0 1";
    Start(ai);
    Tap("e4");
    Tap("d5");
    EXPECT_EQ(Tray(true), Strings{"4_B"});
    ASSERT_TRUE(WaitForComputer());
}

TEST_F(Game3DPlay, LeavingOrRestartingWhileTheReplyWaitsOrSlidesLeavesNothingRunning) {
    for (const bool backToMenu : {false, true}) {
        for (const bool waiting : {true, false}) {  // the found reply waits, or it slides
            SCOPED_TRACE(std::string(backToMenu ? "back to the menu" : "restart") +
                         (waiting ? " while the reply waits" : " while the reply slides"));
            Game3DChoices ai;
            ai.scene = "Ai3D";
            Start(ai);
            Tap("e2");
            Tap("e4");
            if (waiting) {
                // The reply is found while the player's move still slides: it waits.
                ASSERT_TRUE(testing_support::ComputerMoveReady(game()));
                Frames(1);
                ASSERT_EQ(game().moves.size(), 1u);
            } else {
                ASSERT_TRUE(ComputerMoves());
                Seconds(0.3f);
            }
            ASSERT_TRUE(Globals::inputLock);
            if (backToMenu) {
                hud().BacktoMenu();
            } else {
                hud().Restart();
            }
            Frames(2);
            EXPECT_FALSE(Globals::inputLock) << "the next game starts unlocked";
            const auto* next = platform::GameObject::FindObjectOfType<GameManagerBase>();
            EXPECT_TRUE(next == nullptr || !next->computerToMove()) << "no search left running";
            if (!backToMenu) {
                EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::startFen);
                Tap("d2");
                EXPECT_EQ(human().currentState, HumanPlayerBase::InputState::PieceSelected);
            }
        }
    }
}

TEST_F(Game3DPlay, BoardPlusIsPlayedByDraggingAgainstTheComputer) {
    Game3DChoices plus;
    plus.scene = "BoardPlus";
    Start(plus);
    Seconds(0.5f);
    // Press on the pawn, carry it over e4, let go.
    const platform::Vector2 from = ScreenPoint("e2"), to = ScreenPoint("e4");
    t->input->MovePointer(from);
    t->input->PressButton(0);
    Frames(1);
    EXPECT_EQ(human().currentState, HumanPlayerBase::InputState::DraggingPiece);
    for (int i = 1; i <= 10; ++i) {
        t->input->MovePointer(from + (to - from) * (static_cast<float>(i) / 10));
        Frames(1);
    }
    EXPECT_FLOAT_EQ(camera().rotY, 0) << "carrying a piece turns no camera";
    t->input->ReleaseButton(0);
    Frames(1);
    EXPECT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White);
    EXPECT_EQ(Models("e4"), Strings{"0_W"});
    ASSERT_TRUE(WaitForComputer());
    EXPECT_EQ(game().moves.size(), 2u);
    Seconds(0.3f);
    const Move reply = game().moves.back();
    EXPECT_EQ(Models(BoardRepresentation::SquareNameFromIndex(reply.TargetSquare())).size(), 1u)
        << "the reply's model moved";

    // The E key exports the game so far: the paste page opened with it, and the clipboard.
    t->input->Stroke(platform::KeyCode::E);
    const std::string pgn = GameExport::PgnText(board(), game().moves);
    EXPECT_EQ(pgn.rfind("1. e4 ", 0), 0u) << pgn;
    ASSERT_EQ(t->parts.window->openedUrls.size(), 1u);
    EXPECT_EQ(t->parts.window->openedUrls[0], GameExport::PasteUrl(GameExport::defaultSiteAddress, pgn));
    EXPECT_EQ(platform::Application::GetClipboard(), pgn);
    const platform::GameObject* note = platform::GameObject::Find("Export Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetComponent<platform::Label>()->text, GameExport::exportedNote)
        << "the board says where the game went";
}

// The players' 3D games have no export key.
TEST_F(Game3DPlay, TheEKeyExportsNothingInAGameOfThePlayers) {
    Start();
    Seconds(0.5f);
    Play("e2e4");
    t->input->Stroke(platform::KeyCode::E);
    EXPECT_TRUE(t->parts.window->openedUrls.empty());
}

}  // namespace
}  // namespace game_testing
