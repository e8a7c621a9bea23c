// The oriented canvas: its reference and its rectangles follow the screen's turns, a rectangle
// placed again keeps only its last placement, the portrait column of a tablet, and the canvas
// found from any rectangle on it.
#include "TestApp.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace platform::testing {
namespace {

// Runs the oriented canvas in a window of a chosen size, turns the screen by resizing it, and
// compares what the rectangles hold with the placement meant for that shape. Each test calls Start
// first, as the app and the canvas do not exist before it; the canvas belongs to the app's scene
// and is only pointed to here. Rect then makes rectangles on the canvas, and Turn resizes the
// window and runs one frame so that the canvas can follow. The handler added in Start records each
// arrangement, which lets the tests see both that one happened and that none did.
struct Oriented : ::testing::Test {
    std::unique_ptr<TestApp> t;
    OrientedCanvas* canvas = nullptr;
    std::vector<bool> arrangements;  // what onArranged was told, in order

    void Start(int width, int height) {
        t = std::make_unique<TestApp>(std::vector<SceneDefinition>{{"Empty", nullptr}}, 0.02f, width, height);
        t->app->LoadFirstScene(0);
        canvas = &UiBuilder::CreateCanvas("Oriented").gameObject().AddComponent<OrientedCanvas>();
        // Added after the component exists, so an arrangement made while it was being added would
        // not be in the list.
        canvas->onArranged.Add([this](bool upright) { arrangements.push_back(upright); });
    }
    RectTransform& Rect(const std::string& name) { return PlaceOf(UiBuilder::CreateRect(canvas->transform(), name)); }
    void Turn(int width, int height) {
        t->parts.window->Resize(width, height);
        t->Frames(1);
    }
};

// Landscape first, portrait second. The two differ in anchor, position, size and pivot, so a field
// left over from the other arrangement shows up whichever one it is.
const OrientedPlacement kCorner{RectPlacement::At({0, 1}, {10, -20}, {300, 100}, {0, 1}),
                                RectPlacement::At({1, 0}, {-30, 40}, {200, 50}, {1, 0})};

TEST_F(Oriented, TheReferenceAndThePlacementsFollowEachTurnOfTheScreen) {
    Start(1280, 720);
    RectTransform& rect = Rect("Card");
    canvas->Place(rect, kCorner);
    t->Frames(1);
    struct Case {
        int width, height;
        bool upright;
    };
    // The first case keeps the starting size and checks the arrangement made without a turn; each
    // later one flips the shape. The sizes differ too, as the reference follows the shape and not
    // the pixel count.
    for (const Case& c :
         {Case{1280, 720, false}, Case{540, 960, true}, Case{1024, 768, false}, Case{720, 1280, true}}) {
        Turn(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const RectPlacement& expected = kCorner.For(c.upright);
        EXPECT_EQ(canvas->upright(), c.upright);
        EXPECT_EQ(canvas->GetComponent<Canvas>()->referenceResolution,
                  c.upright ? Vector2(1080, 1920) : Vector2(1920, 1080));
        EXPECT_EQ(rect.anchorMin, expected.anchorMin);
        EXPECT_EQ(rect.anchoredPosition, expected.position);
        EXPECT_EQ(rect.sizeDelta, expected.size);
        EXPECT_EQ(rect.pivot, expected.pivot);
        // Has to stop the test, because back() on an empty vector is undefined.
        ASSERT_FALSE(arrangements.empty());
        EXPECT_EQ(arrangements.back(), c.upright) << "onArranged says which arrangement it was";
    }
}

TEST_F(Oriented, AFrameWithoutATurnArrangesNothingAgain) {
    Start(1280, 720);
    // Lets the first arrangement settle, so that the count taken next covers just the idle frames.
    t->Frames(3);
    const std::size_t seen = arrangements.size();
    t->Frames(5);
    EXPECT_EQ(arrangements.size(), seen);
}

TEST_F(Oriented, ARectanglePlacedAgainKeepsOnlyItsLastPlacement) {
    Start(1280, 720);
    RectTransform& rect = Rect("Card");
    canvas->Place(rect, kCorner);
    const OrientedPlacement moved{RectPlacement::At({0.5f, 0.5f}, {0, 0}, {80, 80}),
                                  RectPlacement::At({0.5f, 1}, {0, -5}, {90, 90})};
    canvas->Place(rect, moved);
    // Both shapes are visited, since a first placement that lingered might win in only one of
    // them: here it would show as x = -30 instead of 0, after the turn back as 10.
    Turn(540, 960);
    EXPECT_EQ(rect.anchoredPosition, moved.portrait.position);
    Turn(1280, 720);
    EXPECT_EQ(rect.anchoredPosition, moved.landscape.position);
    EXPECT_EQ(rect.sizeDelta, moved.landscape.size);
}

// An upright tablet (768x1024) fits the 1080-wide reference by its height: the canvas is 1440
// units wide, so the middle column's sides stand 180 units in.
TEST_F(Oriented, OnAnUprightTabletThePortraitColumnInsetsWhatIsAnchoredAtASide) {
    Start(768, 1024);
    // Set before anything is placed: the loop below reads each position right after Place, with no
    // frame in between.
    canvas->portraitColumn = true;
    struct Case {
        const char* what;
        RectPlacement portrait;
        float expectedX;
    };
    // Offsets point inwards, so the 180 is added at the left and taken away at the right.
    // Rectangles anchored in the middle or across the full width keep their x.
    const std::vector<Case> cases = {
        {"left side", RectPlacement::At({0, 1}, {24, 0}, {100, 100}, {0, 1}), 24 + 180},
        {"right side", RectPlacement::At({1, 1}, {-24, 0}, {100, 100}, {1, 1}), -24 - 180},
        {"middle", RectPlacement::At({0.5f, 0.5f}, {12, 0}, {100, 100}), 12},
        {"stretched across", RectPlacement{{0, 0}, {1, 0}, {5, 0}, {-48, 100}, {0.5f, 0}}, 5},
    };
    // The 1024 pixels of height hold 1920 units, so 768 pixels of width hold 768 x 1920 / 1024 =
    // 1440, and (1440 - 1080) / 2 = 180 is left at each side.
    ASSERT_NEAR(canvas->GetComponent<Canvas>()->size().x, 1440, 0.5f);
    for (const Case& c : cases) {
        RectTransform& rect = Rect(c.what);
        // The landscape half stays at its defaults, as the screen is upright throughout.
        canvas->Place(rect, {RectPlacement{}, c.portrait});
        EXPECT_NEAR(rect.anchoredPosition.x, c.expectedX, 0.01f) << c.what;
    }
}

TEST_F(Oriented, EveryRectangleOnTheCanvasFindsItAndOneOffItIsTold) {
    Start(1280, 720);
    RectTransform& outer = Rect("Outer");
    // Nested one level deeper, so the search has to climb past a parent that is not the canvas.
    RectTransform& inner = PlaceOf(UiBuilder::CreateRect(outer.transform(), "Inner"));
    EXPECT_EQ(&OrientedCanvas::Of(inner), canvas);
    EXPECT_EQ(&OrientedCanvas::Of(*canvas), canvas);
    Canvas& plain = UiBuilder::CreateCanvas("Plain");
    // A canvas without the oriented component does not count, and the caller gets an exception
    // instead of a null to check for.
    EXPECT_THROW(OrientedCanvas::Of(PlaceOf(UiBuilder::CreateRect(plain.transform(), "Lost"))), std::logic_error);
}

}  // namespace
}  // namespace platform::testing
