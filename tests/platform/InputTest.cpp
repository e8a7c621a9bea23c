// The per-frame input snapshot, the mouse axes, touches and input actions.
#include "TestApp.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/object/GameObject.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// Reads input in Update, as game code does, and keeps one line per frame.
struct Reader : Component {
    // One six-character line per frame: down, held and up for Space, then the same for mouse
    // button 1, with a dash for false. "--Udh-" is a frame in which Space went up while the button
    // went down.
    std::vector<std::string> frames;
    void Update() override {
        std::string s;
        s += Input::GetKeyDown(KeyCode::Space) ? "D" : "-";
        s += Input::GetKey(KeyCode::Space) ? "H" : "-";
        s += Input::GetKeyUp(KeyCode::Space) ? "U" : "-";
        s += Input::GetMouseButtonDown(1) ? "d" : "-";
        s += Input::GetMouseButton(1) ? "h" : "-";
        s += Input::GetMouseButtonUp(1) ? "u" : "-";
        frames.push_back(s);
    }
};

struct Inputs : ::testing::Test {
    TestApp t;
    Reader* reader = nullptr;
    void SetUp() override {
        t.app->LoadFirstScene(0);
        // The pointer stays usable because the fixture's app lives as long as the test; the reader
        // sits in the first scene, so the scene has to be loaded before it is created.
        reader = &GameObject::Create("Reader").AddComponent<Reader>();
    }
};

// Ten frames run in all, 3 + 1 + 2 + 4, and each leaves one line in the reader, so the expected
// list also proves that no state lasts a frame too long or too short.
TEST_F(Inputs, KeysAndButtonsAreDownOnOneFrameHeldUntilReleasedAndUpOnOne) {
    t.input->PressKey(KeyCode::Space);
    t.Frames(3);
    t.input->ReleaseKey(KeyCode::Space);
    t.input->PressButton(1);
    t.Frames(1);
    t.input->ReleaseButton(1);
    t.Frames(2);
    // A press and release within one frame (a quick click): down and held in it, up in the next.
    t.input->PressKey(KeyCode::Space);
    t.input->ReleaseKey(KeyCode::Space);
    t.input->PressButton(1);
    t.input->ReleaseButton(1);
    // Five events are now queued at once. Frame 7 takes the key's press, frame 8 its release and
    // the button's press, frame 9 the button's release, and frame 10 this second press, since a
    // key or button changes at most once a frame.
    t.input->PressButton(1);
    t.Frames(4);
    // Events keep their order: the button's waits behind the key's release.
    EXPECT_EQ(reader->frames, (std::vector<std::string>{"DH----", "-H----", "-H----", "--Udh-", "-----u", "------",
                                                        "DH----", "--Udh-", "-----u", "---dh-"}));
}

TEST_F(Inputs, MouseAxesFollowThePointersMovementInTheFrame) {
    t.input->MovePointer({100, 100});
    // This frame makes (100, 100) the position that the next movement is measured from.
    t.Frames(1);
    t.input->MovePointer({130, 80});
    t.Frames(1);
    // The axis is a tenth of the pixels moved: 130 - 100 = 30 gives 3, and 80 - 100 = -20 gives
    // -2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2);
    t.Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
    LogCapture log;
    // An axis that is not known reads as 0 instead of throwing; asking twice shows that the error
    // is not repeated on each read.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(log.Errors().size(), 1u);  // said once
}

TEST_F(Inputs, TouchesGoThroughTheirPhasesAndTakeFreeSlots) {
    int first = t.input->BeginTouch({10, 10});
    t.Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    int second = t.input->BeginTouch({50, 50});
    // From (10, 10) to (20, 15), which the next frame reports as a delta of (10, 5).
    t.input->MoveTouch(first, {20, 15});
    t.Frames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 5));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // A lifted finger is still listed for one frame, as Ended, and leaves the list on the frame
    // after.
    t.input->EndTouch(first);
    t.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    t.Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes a place in the list, not a finger: with finger 0 gone, finger 1 moves up to
    // place 0 but keeps its id.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);

    // A tap shorter than a frame lands in one frame and lifts in the next.
    const int tap = t.input->BeginTouch({70, 70});
    t.input->EndTouch(tap);
    t.Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // The tap took the free slot 0, so it is listed ahead of finger 1, which is still down.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(70, 70));
    t.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(Inputs, ActionsBoundByPathReportScrollTouchPressesAndPositions) {
    InputAction scroll("Zoom", InputActionType::Value, "<Mouse>/Scroll");
    InputAction press0("Touch0", InputActionType::Button, "<Touchscreen>/touch0/press");
    InputAction position1("Touch1", InputActionType::Value, "<Touchscreen>/touch1/position");
    InputAction space("Jump", InputActionType::Button, "<Keyboard>/space");
    std::vector<std::string> events;
    // ReadVector2 is read inside the handler, so the text records the value at the moment the
    // action reports it.
    scroll.performed.Add([&](InputAction& a) { events.push_back("scroll " + std::to_string(int(a.ReadVector2().y))); });
    press0.started.Add([&](InputAction&) { events.push_back("press"); });
    press0.canceled.Add([&](InputAction&) { events.push_back("release"); });
    position1.performed.Add(
        [&](InputAction& a) { events.push_back("pos1 " + std::to_string(int(a.ReadVector2().x))); });
    space.performed.Add([&](InputAction&) { events.push_back("space"); });
    for (InputAction* a : {&scroll, &press0, &position1}) a->Enable();

    t.input->Scroll({0, 2});
    t.input->PressKey(KeyCode::Space);  // its action is not enabled
    t.Frames(1);
    t.Frames(1);  // no scroll this frame: nothing
    int a = t.input->BeginTouch({100, 100});
    // The second finger down gets slot 1, the one position1 is bound to; the first drives only
    // press0.
    int b = t.input->BeginTouch({300, 100});
    t.Frames(1);
    t.input->MoveTouch(b, {350, 100});
    t.Frames(1);
    t.Frames(1);  // no movement: nothing
    t.input->EndTouch(a);
    t.Frames(1);
    // The value actions report on change and the button on its edges: "press" and "pos1 300" come
    // from the frame in which both fingers land, "release" from the first one lifting.
    EXPECT_EQ(events, (std::vector<std::string>{"scroll 2", "press", "pos1 300", "pos1 350", "release"}));
    EXPECT_EQ(scroll.bindings().at(0).path, "<Mouse>/Scroll");

    LogCapture log;
    // The error comes from the constructor, as the action is never enabled; the path is kept in
    // the bindings all the same.
    InputAction wrong("Wrong", InputActionType::Button, "<Gamepad>/buttonSouth");
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(wrong.bindings().at(0).path, "<Gamepad>/buttonSouth");
}

// Digits map to the Alpha keys, and a name that is not known gives None, so a caller has to check
// for it.
TEST(Keys, BindingNamesMapToKeys) {
    EXPECT_EQ(KeyFromName("space"), KeyCode::Space);
    EXPECT_EQ(KeyFromName("U"), KeyCode::U);
    EXPECT_EQ(KeyFromName("leftAlt"), KeyCode::LeftAlt);
    EXPECT_EQ(KeyFromName("7"), KeyCode::Alpha7);
    EXPECT_EQ(KeyFromName("f12"), KeyCode::F12);
    EXPECT_EQ(KeyFromName("f13"), KeyCode::None);
    EXPECT_EQ(KeyFromName("hyper"), KeyCode::None);
}

}  // namespace
}  // namespace platform::testing
