// The canvas, its rectangles and widgets, and the rule that the UI takes the pointer first.
#include "TestApp.h"
#include "platform/Primitives.h"
#include "platform/input/Input.h"
#include "platform/object/CloneMap.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// A board square behind the UI: counts what reaches the world.
struct Square : Component {
    // Two ways a press can reach the world: the event sent to this object, and the button state
    // polled through Input. The UI has to hold back both, so they are counted apart.
    int pointerDowns = 0;
    int buttonDownsSeen = 0;
    void OnPointerDown() override { ++pointerDowns; }
    void Update() override {
        if (Input::GetMouseButtonDown(0)) ++buttonDownsSeen;
    }
};

// Corner 0 is the bottom left and corner 2 the top right. Those two settle a rectangle whose sides
// are parallel to the screen; a turned one needs its corners checked singly.
void ExpectCorners(const std::array<Vector2, 4>& c, Rect expected) {
    EXPECT_NEAR(c[0].x, expected.x, 0.01f);
    EXPECT_NEAR(c[0].y, expected.y, 0.01f);
    EXPECT_NEAR(c[2].x, expected.xMax(), 0.01f);
    EXPECT_NEAR(c[2].y, expected.yMax(), 0.01f);
}

// The application is held by pointer so that a test can choose its screen size. Start has to come
// before a test creates canvases or objects, and it may be called again for another size.
struct Ui : ::testing::Test {
    std::unique_ptr<TestApp> t;
    void Start(int width = 1920, int height = 1080) {
        t = std::make_unique<TestApp>(std::vector<SceneDefinition>{{"Empty", nullptr}}, 0.02f, width, height);
        t->app->LoadFirstScene(0);
    }
};

TEST_F(Ui, ATapOnAButtonReachesTheButtonAndNotTheBoardBehindIt) {
    Start();
    // A camera looking at a big square collider that covers the whole view.
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    cameraObject.transform().SetPosition({0, 0, -10});
    GameObject& board = CreatePrimitive(PrimitiveType::Quad, "Board");
    // Stretched far beyond the camera's view, so a tap at either place used below has the board
    // behind it.
    board.transform().SetLocalScale({100, 100, 1});
    Square& square = board.AddComponent<Square>();

    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    Button& button = UiBuilder::CreateButton(canvas.transform(), "Pause", "Pause", {200, 100});
    button.GetComponent<RectTransform>()->anchoredPosition = {0, 0};  // centre of the screen
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    // At the screen's centre with scale 1, the button covers x 860 to 1060 and y 490 to 590. The
    // first tap is inside that area and the later one at (100, 100) is outside.
    t->Frames(1);

    t->input->Tap({960, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(square.pointerDowns, 0);
    // Even code that polls the mouse button must not see a press that the UI has taken.
    EXPECT_EQ(square.buttonDownsSeen, 0);

    t->input->Tap({100, 100});  // beside the button: the board gets it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(square.pointerDowns, 1);
    EXPECT_EQ(square.buttonDownsSeen, 1);

    int refused = 0;
    button.onRefusedClick.Add([&refused] { ++refused; });
    // The refused tap raises onRefusedClick in place of onClick, and the board's count stays at 1
    // because the button still takes the pointer.
    button.interactable = false;  // a disabled button still covers the board, and says it was tapped
    t->input->Tap({960, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(square.pointerDowns, 1);
    button.interactable = true;
    t->input->Tap({960, 540});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(refused, 1) << "a taken click is not a refused one";
}

TEST_F(Ui, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    Start();
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    Button& a = UiBuilder::CreateButton(canvas.transform(), "A", "A", {200, 100});
    // Moves the button's centre to x = 660, so it spans 560 to 760. The press lands on it and the
    // release at 1500 is far outside.
    a.GetComponent<RectTransform>()->anchoredPosition = {-300, 0};
    int clicks = 0;
    a.onClick.Add([&clicks] { ++clicks; });
    t->input->MovePointer({660, 540});
    t->input->PressButton();
    t->Frames(1);
    t->input->MovePointer({1500, 540});
    t->input->ReleaseButton();
    t->Frames(1);
    EXPECT_EQ(clicks, 0);
}

// A row of a list, made from a template: its button counts into the row's own tally.
struct Row : Component {
    Ref<Button> button;
    int clicks = 0;
    // Passes the row as the second argument of Add, which ties the listener to its owner as well
    // as to the button.
    void Wire() {
        button->onClick.Add([this] { ++clicks; }, this);
    }
    // The reference must be mapped to the copy's own button before wiring. The other way round,
    // the copy would add its listener to the button it was cloned from, and taps on the copy would
    // not be counted.
    void OnCloned(const CloneMap& map) override {
        button = map.Remap(button);
        Wire();
    }
};

TEST_F(Ui, EveryCopyOfAButtonTemplateCallsOnlyIntoItsOwnTree) {
    Start();
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    GameObject& model = GameObject::CreateTemplate("Row");
    model.AddComponent<RectTransform>();
    Row& modelRow = model.AddComponent<Row>();
    Button& modelButton = UiBuilder::CreateButton(model.transform(), "Pick", "Pick", {300, 100});
    modelRow.button = modelButton;
    // The template is wired before it is copied, so the copies are made from a button that already
    // has listeners. That is what makes the listener count at the end meaningful.
    modelRow.Wire();
    int heardOutside = 0;  // a collaborator outside the tree, wired to the template alone
    modelButton.onClick.Add([&heardOutside] { ++heardOutside; });

    std::vector<Row*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject& row = GameObject::Instantiate(model, &canvas.transform());
        // Puts the rows at -600, 0 and 600 from the centre, which is x = 360, 960 and 1560 on the
        // screen. The taps below hit the first row once and the third twice.
        row.GetComponent<RectTransform>()->anchoredPosition = {-600.0f + 600 * i, 0};
        rows.push_back(row.GetComponent<Row>());
    }
    t->Frames(1);
    t->input->Tap({360, 540});
    t->input->Tap({1560, 540});
    t->input->Tap({1560, 540});

    EXPECT_EQ(rows[0]->clicks, 1);
    EXPECT_EQ(rows[1]->clicks, 0);
    EXPECT_EQ(rows[2]->clicks, 2);
    EXPECT_EQ(modelRow.clicks, 0);
    EXPECT_EQ(heardOutside, 0);
    for (Row* row : rows) {
        EXPECT_NE(row->button.get(), &modelButton);
        // Exactly one listener: the one added by the copy's own OnCloned. A second would mean that
        // a listener of the template had been carried over.
        EXPECT_EQ(row->button->onClick.Count(), 1u);
    }
}

TEST_F(Ui, TheCanvasScalesTheReferenceLayoutAlongTheSideItFits) {
    struct Case {
        CanvasFit fit;
        int width, height;
        float scale;
        Vector2 canvasSize;
    };
    // Both takes the smaller of width / 1920 and height / 1080, while Width and Height use their
    // own ratio. The canvas size is the screen divided by the scale: at 2400x1080 fitted by width,
    // the scale is 1.25 and the height 1080 / 1.25 = 864.
    const Case cases[] = {
        {CanvasFit::Both, 1920, 1080, 1, {1920, 1080}},
        {CanvasFit::Both, 1280, 720, 2.0f / 3, {1920, 1080}},
        {CanvasFit::Both, 2400, 1080, 1, {2400, 1080}},
        {CanvasFit::Both, 1080, 1920, 0.5625f, {1920, 3413.33f}},  // portrait: everything small
        {CanvasFit::Width, 1280, 720, 2.0f / 3, {1920, 1080}},
        {CanvasFit::Width, 2400, 1080, 1.25f, {1920, 864}},
        {CanvasFit::Width, 1080, 1920, 0.5625f, {1920, 3413.33f}},
        {CanvasFit::Height, 1280, 720, 2.0f / 3, {1920, 1080}},
        {CanvasFit::Height, 1080, 1920, 1.7778f, {607.5f, 1080}},  // portrait: landscape sizes, narrow
        {CanvasFit::Height, 540, 960, 0.8889f, {607.5f, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " fit " << static_cast<int>(c.fit));
        Start(c.width, c.height);
        Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
        canvas.fit = c.fit;
        // Read straight after setting fit, with no frame between, so the scale has to reflect the
        // new setting at once.
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.size().x, c.canvasSize.x, 0.1f);
        EXPECT_NEAR(canvas.size().y, c.canvasSize.y, 0.1f);
        // A full-width bar anchored to the bottom stays on screen whatever the shape.
        Image& bar = UiBuilder::CreateImage(canvas.transform(), "Bar", Color::Black(), {0, 100});
        // The anchors span the full width and the zero in the size adds nothing to it. A centre 50
        // units up and a height of 100 put the bar's lower edge exactly on the screen's.
        bar.GetComponent<RectTransform>()->Place({0, 0}, {1, 0}, {0, 50}, {0, 100});
        ExpectCorners(bar.GetComponent<RectTransform>()->GetScreenCorners(),
                      {0, 0, static_cast<float>(c.width), 100 * c.scale});
        // Ends this application before the next Start. Assigning over the pointer would build the
        // new one while the old one still existed.
        t.reset();
    }
}

// Two canvases on one portrait screen. The first scales by height, so its 200 units become about
// 355.6 pixels; the second keeps its default fit and gets 112.5.
TEST_F(Ui, EachCanvasFitsOnItsOwn) {
    Start(1080, 1920);
    Canvas& hud = UiBuilder::CreateCanvas("HUD");
    hud.fit = CanvasFit::Height;
    Canvas& overlay = UiBuilder::CreateCanvas("Overlay", 1);
    Button& pause = UiBuilder::CreateButton(hud.transform(), "Pause", "Pause", {200, 100});
    Button& close = UiBuilder::CreateButton(overlay.transform(), "Close", "Close", {200, 100});
    // Corner 2 less corner 0 gives the width in screen pixels, which holds because the buttons are
    // not rotated.
    auto width = [](const Button& b) {
        auto c = b.GetComponent<RectTransform>()->GetScreenCorners();
        return c[2].x - c[0].x;
    };
    EXPECT_NEAR(width(pause), 200 * 1920.0f / 1080, 0.01f);
    EXPECT_NEAR(width(close), 200 * 1080.0f / 1920, 0.01f);
}

TEST_F(Ui, AnchorsPivotsAndRotationPlaceARectangle) {
    Start(1280, 720);
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    GameObject& panel = UiBuilder::CreateRect(canvas.transform(), "Panel");
    // The anchors stretch the panel over the top-right quarter of the canvas. The negative size
    // takes 50 units off each side, which puts its top-right corner at (1870, 1030).
    panel.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {1, 1}, {0, 0}, {-100, -100});
    Image& corner = UiBuilder::CreateImage(panel.transform(), "Corner", Color::White(), {60, 30});
    RectTransform& rt = *corner.GetComponent<RectTransform>();
    rt.Place({1, 1}, {1, 1}, {-10, -10}, {60, 30}, {1, 1});  // top-right, 10 units in
    // Panel: canvas x 960..1870, y 540..1030; the corner's top right at (1860, 1020).
    ExpectCorners(rt.GetScreenCorners(), {1800 * 2.0f / 3, 990 * 2.0f / 3, 40, 20});
    // At a scale of 2/3 the rectangle covers x 1200 to 1240 and y 660 to 680 in pixels, so the
    // first point is inside and the second is ten pixels past the right edge.
    EXPECT_TRUE(rt.ContainsScreenPoint({1230, 670}));
    EXPECT_FALSE(rt.ContainsScreenPoint({1250, 670}));

    corner.transform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn about the pivot
    // The corners keep their identity when turned: entry 0 is still the rectangle's own bottom
    // left, wherever that now lies on the screen.
    auto c = rt.GetScreenCorners();
    // Turned counter-clockwise about the pivot (1240, 680), the bottom-left corner, 40 left and
    // 20 down of it, goes to 20 right and 40 down.
    EXPECT_NEAR(c[0].x, 1260, 0.01f);
    EXPECT_NEAR(c[0].y, 640, 0.01f);
}

TEST_F(Ui, AToggleNotifiesOnClicksAndOnSetButCanBeSetSilently) {
    Start();
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    Toggle& toggle = UiBuilder::CreateToggle(canvas.transform(), "Timing", "Timing stats");
    std::vector<bool> seen;
    toggle.onValueChanged.Add([&seen](bool on) { seen.push_back(on); });
    t->Frames(1);
    EXPECT_FALSE(toggle.graphic->enabled);

    // The tick graphic follows the silent change, but the listener hears nothing.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic->enabled);
    EXPECT_TRUE(seen.empty());
    t->input->Tap({960, 540});
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);  // no change, no notification
    // The tap turned the toggle off and the first SetIsOn turned it on again. The silent change
    // and the repeated set are missing from the list.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(Ui, AScrollBarFollowsTheDragAndScrollsItsContent) {
    Start();
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    ScrollBar& bar = UiBuilder::CreateScrollBar(canvas.transform(), "Bar", ScrollDirection::BottomToTop, {40, 400});
    Image& viewport = UiBuilder::CreateImage(canvas.transform(), "Viewport", Color::White(), {600, 400});
    viewport.maskChildren = true;
    viewport.GetComponent<RectTransform>()->anchoredPosition = {-400, 0};  // beside the bar
    GameObject& page = UiBuilder::CreateRect(viewport.transform(), "Page");
    // Hangs the page from the top edge of the viewport at full width, with its pivot at the top,
    // so scrolling down means raising its y from 0.
    page.GetComponent<RectTransform>()->Place({0, 1}, {1, 1}, {0, 0}, {0, 1600}, {0.5f, 1});
    bar.content = page.GetComponent<RectTransform>();
    std::vector<float> values;
    bar.onValueChanged.Add([&values](float v) { values.push_back(v); });
    bar.SetValue(1);  // the top of the page
    t->Frames(1);
    // The handle's share of the track is the visible share of the page, 400 / 1600. At value 1 the
    // page has not moved.
    EXPECT_NEAR(bar.size, 0.25f, 1e-4f);
    EXPECT_NEAR(page.GetComponent<RectTransform>()->anchoredPosition.y, 0, 1e-3f);

    // Grab the handle at its middle (the top quarter of the track) and drag to the bottom.
    t->input->MovePointer({960, 540 + 150});
    // The track runs from y = 340 to 740 and the handle fills its top 100 pixels, so 690 is the
    // handle's middle. Press, move and release each get their own frame, so that the movement is
    // seen as a drag.
    t->input->PressButton();
    t->Frames(1);
    t->input->MovePointer({960, 0});
    t->Frames(1);
    t->input->ReleaseButton();
    t->Frames(1);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    // The pointer went far below the track, so the value stops at 0. The page is then raised by
    // its height less the viewport's, 1600 - 400.
    EXPECT_NEAR(page.GetComponent<RectTransform>()->anchoredPosition.y, 1200, 1e-3f);
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values.back(), 0);

    // Values outside 0 to 1 are clamped, in the silent setter too.
    bar.SetValueWithoutNotify(2);
    EXPECT_FLOAT_EQ(bar.value(), 1);
}

// A slider of whole numbers 1 to 5 across x = 710..1210 at the centre of a 1920x1080 screen.
struct SliderUi : Ui {
    Slider* slider = nullptr;
    std::vector<float> values;
    // The range is set before the value because setting a value clamps it to the range. The
    // listener comes last, so values starts out empty.
    void Build() {
        Start();
        Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
        slider = &UiBuilder::CreateSlider(canvas.transform(), "Depth", {500, 60});
        slider->minValue = 1;
        slider->maxValue = 5;
        slider->wholeNumbers = true;
        slider->SetValueWithoutNotify(3);
        slider->onValueChanged.Add([this](float v) { values.push_back(v); });
        t->Frames(1);
    }
};

// The value under the pointer is 1 + 4 * (x - 710) / 500 before rounding. At 835 that is exactly
// 2, and at 1000 it is 3.32, which rounds to 3.
TEST_F(SliderUi, ATapOnTheTrackTakesTheValueThereRoundedAndClamped) {
    // 700 and 1225 are past the track's ends but on the handle standing there.
    const std::pair<float, float> taps[] = {{710, 1}, {700, 1}, {1210, 5}, {1225, 5}, {960, 3}, {835, 2}, {1000, 3}};
    Build();
    // The order of the taps matters: 700 and 1225 lie off the track and hit the slider because the
    // tap before each moved the handle to that end.
    for (const auto& [x, expected] : taps) {
        SCOPED_TRACE(x);
        t->input->Tap({x, 540});
        EXPECT_FLOAT_EQ(slider->value(), expected);
        // Lets a frame pass before the anchors are compared. The normalised value is the position
        // within the range, so 2 between 1 and 5 gives 0.25.
        t->Frames(1);
        // The handle and the fill follow the value.
        EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, slider->normalizedValue());
        EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, slider->normalizedValue());
    }
}

TEST_F(SliderUi, DraggingFollowsThePointerAndNotifiesEachChange) {
    Build();
    t->input->MovePointer({710, 540});
    t->input->PressButton();
    t->Frames(1);
    for (float x : {1300.0f, 1290.0f, 900.0f}) {
        t->input->MovePointer({x, 540});
        t->Frames(1);
    }
    t->input->ReleaseButton();
    t->Frames(1);
    // The press at 710 gives 1 and 1300 is clamped to 5. At 1290 the value is still 5, so nothing
    // is reported, and 900 gives 2.52, which rounds to 3.
    EXPECT_EQ(values, (std::vector<float>{1, 5, 3}));
}

TEST_F(SliderUi, ArrowKeysStepItWhileItHasFocus) {
    Build();
    // The middle of the track already stands for 3, so this tap gives focus without changing the
    // value the key steps start from.
    t->input->Tap({960, 540});
    ASSERT_TRUE(slider->hasFocus());
    // Right and up add one, left and down take one away. The third stroke comes at the maximum and
    // leaves the value at 5.
    const std::pair<KeyCode, float> strokes[] = {
        {KeyCode::RightArrow, 4}, {KeyCode::UpArrow, 5},   {KeyCode::RightArrow, 5},
        {KeyCode::LeftArrow, 4},  {KeyCode::DownArrow, 3},
    };
    for (const auto& [key, expected] : strokes) {
        t->input->Stroke(key);
        EXPECT_FLOAT_EQ(slider->value(), expected);
    }
    // A press elsewhere takes the focus away.
    t->input->Tap({100, 100});
    EXPECT_FALSE(slider->hasFocus());
    // Without focus the key no longer reaches the slider, so the value stays at 3.
    t->input->Stroke(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(slider->value(), 3);
}

TEST_F(SliderUi, WithoutWholeNumbersAKeyStepsATenthOfTheRange) {
    Build();
    slider->wholeNumbers = false;
    slider->minValue = 0;
    slider->maxValue = 2;
    // Sets the middle of the new range, so the tap that gives focus lands on the same value. One
    // step is then a tenth of 2, from 1 to 1.2.
    slider->SetValue(1);
    t->input->Tap({960, 540});
    t->input->Stroke(KeyCode::RightArrow);
    EXPECT_NEAR(slider->value(), 1.2f, 1e-5f);
}

TEST_F(SliderUi, ANonInteractableSliderKeepsItsValue) {
    Build();
    slider->interactable = false;
    // This tap would give 5 on an active slider. Here neither it nor the key changes the value or
    // notifies, while code can still set it, with 9 clamped to 5.
    t->input->Tap({1210, 540});
    t->input->Stroke(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_TRUE(values.empty());
    slider->SetValueWithoutNotify(9);
    EXPECT_FLOAT_EQ(slider->value(), 5);
}

TEST_F(Ui, ALabelDrawsOneGlyphPerVisibleCharacterAtTheScreensPixelSize) {
    Start(1280, 720);
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    Label& label = UiBuilder::CreateLabel(canvas.transform(), "Log", "Ab <color=#ff0000>c</color>", 60);
    t->Frames(1);
    const DrawList& frame = t->parts.renderer->lastFrame;
    std::vector<const UiQuad*> glyphs;
    // Picks out the quads that carry a font, leaving out those of plain images. The pointers refer
    // to the renderer's last frame, so they are read before another frame is run.
    for (const UiQuad& q : frame.ui)
        if (q.font) glyphs.push_back(&q);
    // The markup leaves "Ab c", and the space draws nothing, so three quads remain. The check
    // stops the test before the fixed indexes below could run past the end.
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0]->glyph, U'A');
    EXPECT_EQ(glyphs[2]->glyph, U'c');
    EXPECT_EQ(glyphs[0]->glyphPixelSize, 40);  // 60 canvas units at 2/3
    // The colour from the markup applies to the c alone; the letters before the tag keep the
    // label's colour.
    EXPECT_EQ(glyphs[2]->color, Color::Red());
    EXPECT_EQ(glyphs[0]->color, label.color);
    for (const UiQuad* g : glyphs) {  // whole pixels: crisp
        EXPECT_EQ(g->corners[0].x, std::round(g->corners[0].x));
        EXPECT_EQ(g->corners[2].y, std::round(g->corners[2].y));
    }
}

}  // namespace
}  // namespace platform::testing
