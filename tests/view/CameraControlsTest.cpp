// The orbit camera and the zoom of the 3D board, driven through the input simulator: the
// first frame already placed, the tilt held between its limits while the turn wraps freely,
// the finger's direction, the ease toward the wanted angle, the threshold between a tap and a
// turn, and the field of view kept in range by the wheel and by pinches, whose first step
// changes nothing.
#include "Board3DTestScene.h"
#include "platform/input/InputSimulator.h"
#include "view/PinchScrollDetection.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using platform::Vector2;
using platform::Vector3;
using view_testing::Board3DTestScene;

// The camera's angle round the board, degrees, 0 on white's side (looking along +z).
float TurnOf(const Board3DTestScene& s) {
    // The x component comes first so that looking along +z gives 0 and looking along +x gives 90.
    // The result stays within -180 to 180, so whole turns cannot be read from it.
    const Vector3 forward = s.built.camera->transform().forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}
float TiltOf(const Board3DTestScene& s) { return -glm::degrees(std::asin(s.built.camera->transform().forward().y)); }

// The press and the release each get a frame of their own, so the gesture sees the button go down
// at the starting point before any movement. A drag takes steps + 2 frames.
void Drag(Board3DTestScene& s, Vector2 from, Vector2 by, int steps) {
    s.t.input->MovePointer(from);
    s.t.input->PressButton(0);
    s.t.Frames(1);
    for (int i = 1; i <= steps; ++i) {
        // Each position is worked out from the start, so rounding does not add up. The cast
        // matters: whole-number division would give 0 until the last step and make the drag one
        // jump.
        s.t.input->MovePointer(from + by * (static_cast<float>(i) / steps));
        s.t.Frames(1);
    }
    s.t.input->ReleaseButton(0);
    s.t.Frames(1);
}

// The same course as Drag, made by a finger; the id from BeginTouch ties the moves and the end to
// that touch.
void Swipe(Board3DTestScene& s, Vector2 from, Vector2 by, int steps) {
    const int finger = s.t.input->BeginTouch(from);
    s.t.Frames(1);
    for (int i = 1; i <= steps; ++i) {
        s.t.input->MoveTouch(finger, from + by * (static_cast<float>(i) / steps));
        s.t.Frames(1);
    }
    s.t.input->EndTouch(finger);
    s.t.Frames(1);
}

// No frames are run between building the scene and reading it, so a camera still easing toward its
// start would fail here.
TEST(CameraMovement, TheFirstFrameIsAlreadyWellPlaced) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        Board3DTestScene s({}, 1.0f / 60, 1280, 720, touch);
        const CameraMovement& camera = *s.built.cameraMovement;
        EXPECT_EQ(camera.rotateMethod, touch ? RotateMethod::Touch : RotateMethod::Mouse);
        EXPECT_NEAR(TiltOf(s), CameraMovement::startTilt, 0.01f) << "no blend in from a zero rotation";
        EXPECT_NEAR(TurnOf(s), 0, 0.01f);
        // The camera must sit on the sphere round its target, not merely face the right way.
        const Vector3 centre = camera.target->transform().position();
        EXPECT_NEAR(glm::length(s.built.camera->transform().position() - centre), camera.distanceBetweenCameraAndTarget,
                    1e-3f);
    }
}

TEST(CameraMovement, TheTiltStopsAtItsLimitsAndTheTurnWraps) {
    struct Case {
        bool touch;
        Vector2 drag;
        float tilt;  // degrees
    };
    const Case cases[] = {
        {false, {0, -6000}, 89},
        {false, {0, 6000}, 16},  // mouse: down tilts toward overhead
        {true, {0, -1500}, 89},
        {true, {0, 1500}, 16},
    };
    // Each row is played as two strokes of a tenth of its listed drag: -6000 becomes two strokes
    // of 600 pixels downward, and the touch row of -1500 two of 150.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.touch ? "touch" : "mouse") + " drag " + std::to_string(c.drag.y));
        Board3DTestScene s({}, 1.0f / 60, 1280, 720, c.touch);
        if (c.touch) {
            Swipe(s, {640, 100}, c.drag * 0.1f, 40);
            Swipe(s, {640, 100}, c.drag * 0.1f, 40);
        } else {
            Drag(s, {640, 100}, c.drag * 0.1f, 40);
            Drag(s, {640, 100}, c.drag * 0.1f, 40);
        }
        // The ease leaves three quarters of the gap each frame, so after 60 frames nothing
        // measurable remains and the camera can be compared with the wanted angle.
        s.t.Frames(60);
        const CameraMovement& camera = *s.built.cameraMovement;
        // Mouse and touch keep their wanted tilt in different fields. This checks the limit
        // itself, the next line the camera that follows it.
        EXPECT_FLOAT_EQ(c.touch ? camera.swipeDirection.y : camera.rotX, c.tilt);
        EXPECT_NEAR(TiltOf(s), c.tilt, 0.05f);
    }
    // A long sideways drag turns on past a whole circle.
    Board3DTestScene s;
    // Each drag goes back to x = 100 with the button up, so the turns add up over 10,000 pixels.
    // The check reads rotY because TurnOf would fold a whole circle back to 0.
    for (int i = 0; i < 10; ++i) Drag(s, {100, 360}, {1000, 0}, 20);
    EXPECT_GT(s.built.cameraMovement->rotY, 360);
}

TEST(CameraMovement, AFingerToTheRightLowersSwipeXAndTurnsTheOtherWay) {
    Board3DTestScene s({}, 1.0f / 60, 1280, 720, true);
    Swipe(s, {300, 360}, {300, 0}, 10);
    s.t.Frames(60);
    const CameraMovement& camera = *s.built.cameraMovement;
    EXPECT_LT(camera.swipeDirection.x, 0);
    // This holds only while the turn is under half a circle, where TurnOf does not wrap.
    EXPECT_NEAR(TurnOf(s), -camera.swipeDirection.x, 0.1f) << "the turn is the negated swipe";
    // Degrees = pixels x frame time x speed (the first step of 30 pixels already passes the
    // threshold, so every step turns).
    EXPECT_NEAR(-camera.swipeDirection.x, 300 / 60.0f * camera.touchRotateSpeed, 0.01f);
}

// Each finger travels 200 pixels, well past the tap threshold, so either one read alone would have
// turned the camera. The angle must stay exactly 0.
TEST(CameraMovement, TwoFingersDoNotTurn) {
    Board3DTestScene s({}, 1.0f / 60, 1280, 720, true);
    const int a = s.t.input->BeginTouch({400, 360}), b = s.t.input->BeginTouch({800, 360});
    s.t.Frames(1);
    for (int i = 1; i <= 10; ++i) {
        s.t.input->MoveTouch(a, {400 - 20.0f * i, 360});
        s.t.input->MoveTouch(b, {800 + 20.0f * i, 360});
        s.t.Frames(1);
    }
    s.t.input->EndTouch(a);
    s.t.input->EndTouch(b);
    s.t.Frames(30);
    EXPECT_FLOAT_EQ(s.built.cameraMovement->swipeDirection.x, 0);
}

TEST(CameraMovement, TheCameraEasesAQuarterOfTheWayEachFrameAndNeverOvershoots) {
    Board3DTestScene s;
    // Setting the wanted angle directly leaves the ease as the only thing measured.
    s.built.cameraMovement->rotY = 90;
    float remaining = 90;
    for (int frame = 1; frame <= 30; ++frame) {
        s.t.Frames(1);
        // The gap goes 90, 67.5, 50.6, so the camera should stand at 22.5 and then 39.4 degrees.
        // After 30 frames about 0.02 is left.
        remaining *= 0.75f;
        const float turn = TurnOf(s);
        EXPECT_NEAR(turn, 90 - remaining, 0.05f) << "frame " << frame;
        EXPECT_LE(turn, 90.0001f);
    }
}

TEST(TapTurnGesture, ShortPressesAreTapsAndLongerOnesTurn) {
    struct Case {
        bool touch;
        float moved;  // pixels, on a 1280x720 screen (threshold 16)
        bool tapped;
        bool turned;
    };
    // Distances lie on both sides of the 16 pixels: 10 and 12 stay taps, 40 and 60 turn. The move
    // is split in four, so 40 pixels passes the threshold on its second step, at 20.
    const Case cases[] = {{false, 0, true, false}, {false, 10, true, false}, {false, 40, false, true},
                          {true, 0, true, false},  {true, 12, true, false},  {true, 60, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.touch ? "finger" : "mouse") + " moved " + std::to_string(c.moved));
        Board3DTestScene s({}, 1.0f / 60, 1280, 720, c.touch);
        TapTurnGesture& gesture = s.built.cameraMovement->gesture();
        bool tapped = false, turned = false;
        const Vector2 from{640, 360};
        // Gathers the flags of every frame, since a tap and a turn are reported in the frame they
        // happen. It has to be called after each Frames, or a flag could be missed.
        auto look = [&] {
            const TapTurnGesture::Frame& f = gesture.Read();
            tapped |= f.tapped;
            turned |= f.turning;
            if (f.tapped) {
                EXPECT_EQ(f.tapPosition, from) << "a tap is where it was pressed";
            }
        };
        int finger = 0;
        if (c.touch) {
            finger = s.t.input->BeginTouch(from);
        } else {
            s.t.input->MovePointer(from);
            s.t.input->PressButton(0);
        }
        s.t.Frames(1);
        look();
        for (int i = 1; i <= 4; ++i) {
            const Vector2 at = from + Vector2(c.moved * i / 4, 0);
            if (c.touch) {
                s.t.input->MoveTouch(finger, at);
            } else {
                s.t.input->MovePointer(at);
            }
            s.t.Frames(1);
            look();
        }
        if (c.touch) {
            s.t.input->EndTouch(finger);
        } else {
            s.t.input->ReleaseButton(0);
        }
        s.t.Frames(1);
        look();
        EXPECT_EQ(tapped, c.tapped);
        EXPECT_EQ(turned, c.turned);
        const CameraMovement& camera = *s.built.cameraMovement;
        // The angles start at 0, so an exact comparison shows whether any movement leaked through
        // from a tap.
        EXPECT_EQ(c.touch ? camera.swipeDirection.x != 0 : camera.rotY != 0, c.turned)
            << "the camera turns only for a turn";
    }
}

TEST(TapTurnGesture, APressTheBoardClaimsTurnsNothing) {
    Board3DTestScene s;
    TapTurnGesture& gesture = s.built.cameraMovement->gesture();
    s.t.input->MovePointer({640, 360});
    s.t.input->PressButton(0);
    s.t.Frames(1);
    // The claim comes after the frame that registers the press and before the first move. The 300
    // pixels that follow would otherwise be a clear turn.
    gesture.Claim();
    for (int i = 1; i <= 10; ++i) {
        s.t.input->MovePointer({640 + 30.0f * i, 360});
        s.t.Frames(1);
        EXPECT_FALSE(gesture.Read().turning);
    }
    s.t.input->ReleaseButton(0);
    s.t.Frames(1);
    // The claim lasts through the release: a press that did not turn the camera must not come out
    // as a tap either.
    EXPECT_FALSE(gesture.Read().tapped) << "the board had the press; it is no tap";
    EXPECT_FLOAT_EQ(s.built.cameraMovement->rotY, 0);
}

TEST(PinchScrollDetection, TheFieldOfViewStaysBetween35And60) {
    Board3DTestScene s;
    const platform::Camera& camera = *s.built.camera;
    for (int i = 0; i < 40; ++i) {
        s.t.input->Scroll({0, -1});
        s.t.Frames(1);
    }
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60) << "scrolling down widens the view to its limit";
    // Twice as many notches as before, because this run has to cross the whole range from 60 down
    // to 35.
    for (int i = 0; i < 80; ++i) {
        s.t.input->Scroll({0, 1});
        s.t.Frames(1);
    }
    EXPECT_FLOAT_EQ(camera.fieldOfView, 35) << "scrolling up brings the board closer, to its limit";
    // Fingers spread far apart narrow it to the limit, pinched together widen it to the other.
    const int a = s.t.input->BeginTouch({600, 360}), b = s.t.input->BeginTouch({680, 360});
    s.t.Frames(1);
    // The view is already at 35 when the fingers spread from 80 to 1880 pixels apart, so this
    // checks that a pinch respects the limit the wheel reached.
    for (int i = 1; i <= 30; ++i) {
        s.t.input->MoveTouch(b, {680 + 60.0f * i, 360});
        s.t.Frames(1);
    }
    EXPECT_FLOAT_EQ(camera.fieldOfView, 35);
    // Starts at 29 because the finger already stands at step 30; going back to 0 closes the same
    // 1800 pixels in even steps of 60.
    for (int i = 29; i >= 0; --i) {
        s.t.input->MoveTouch(b, {680 + 60.0f * i, 360});
        s.t.Frames(1);
    }
    EXPECT_GT(camera.fieldOfView, 59);
    s.t.input->EndTouch(a);
    s.t.input->EndTouch(b);
    s.t.Frames(1);
}

TEST(PinchScrollDetection, APinchsFirstStepChangesNothing) {
    Board3DTestScene s;
    const platform::Camera& camera = *s.built.camera;
    const float before = camera.fieldOfView;
    const int a = s.t.input->BeginTouch({500, 360}), b = s.t.input->BeginTouch({700, 360});
    s.t.Frames(1);
    EXPECT_FLOAT_EQ(camera.fieldOfView, before) << "the first step only measures the fingers' distance";
    EXPECT_FLOAT_EQ(s.built.zoom->previousMagnitude, 200);
    // The distance grows from 200 to 260, and those 60 pixels times speed are what the field of
    // view loses.
    s.t.input->MoveTouch(b, {760, 360});
    s.t.Frames(1);
    EXPECT_NEAR(camera.fieldOfView, before - 60 * s.built.zoom->speed, 1e-4f) << "spreading narrows the view";
    // The fingers are now 320 apart, yet the view keeps its value, because this time the first
    // finger moved.
    s.t.input->MoveTouch(a, {440, 360});
    s.t.Frames(1);
    EXPECT_NEAR(camera.fieldOfView, before - 60 * s.built.zoom->speed, 1e-4f) << "only the second finger's moves step";
    // Lifting a finger ends the pinch: the next one starts by measuring again.
    s.t.input->EndTouch(b);
    s.t.Frames(1);
    // A magnitude of 0 means no distance has been measured, while the count still shows the finger
    // left on the screen.
    EXPECT_EQ(s.built.zoom->previousMagnitude, 0);
    EXPECT_EQ(s.built.zoom->touchCount, 1);
    s.t.input->EndTouch(a);
    s.t.Frames(1);
    EXPECT_EQ(s.built.zoom->touchCount, 0);
}

}  // namespace
