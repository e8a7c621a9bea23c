// What a frame hands the renderer: camera passes in depth order with opaque draws first and
// transparent ones farthest first, then the UI, then immediate-mode labels; and stopping.
#include "TestApp.h"
#include "platform/Log.h"
#include "platform/Primitives.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiBuilder.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

struct Frame : ::testing::Test {
    TestApp t;
    void SetUp() override { t.app->LoadFirstScene(0); }
    const DrawList& Draw() {
        t.Frames(1);
        return t.parts.renderer->lastFrame;
    }
};

GameObject& Sprite(const std::string& name, float z, int order = 0) {
    GameObject& o = GameObject::Create(name);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Sprite::Create(std::make_shared<Texture>(100, 50));
    r.sortingOrder = order;
    o.transform().SetPosition({0, 0, z});
    return o;
}

TEST_F(Frame, CamerasDrawByDepthOpaqueFirstThenTransparentFarthestFirst) {
    GameObject& overlayCam = GameObject::Create("Overlay");
    overlayCam.AddComponent<Camera>().depth = 1;
    overlayCam.GetComponent<Camera>()->cullingMask = LayerMask::Nothing();
    GameObject& mainCam = GameObject::Create("Main");
    mainCam.AddComponent<Camera>().depth = 0;
    mainCam.transform().SetPosition({0, 0, -10});

    GameObject& tile = CreatePrimitive(PrimitiveType::Quad, "Tile");
    tile.GetComponent<MeshRenderer>()->SetMaterial(std::make_shared<Material>("Unlit/Color"));
    Sprite("Near", -0.2f);
    Sprite("Far", -0.1f);
    Sprite("OnTop", 5.0f, 1);  // a higher sorting order draws later, however far

    const DrawList& frame = Draw();
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_TRUE(frame.cameras[1].draws.empty());  // the overlay camera sees no layer
    const auto& draws = frame.cameras[0].draws;
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_FALSE(draws[0].transparent);
    EXPECT_FALSE(draws[0].lit);
    EXPECT_FLOAT_EQ(draws[1].model[3].z, -0.1f);
    EXPECT_FLOAT_EQ(draws[2].model[3].z, -0.2f);
    EXPECT_FLOAT_EQ(draws[3].model[3].z, 5.0f);
    // A 100x50 picture at 100 pixels per unit is one unit wide, half a unit high.
    EXPECT_FLOAT_EQ(draws[1].model[0].x, 1.0f);
    EXPECT_FLOAT_EQ(draws[1].model[1].y, 0.5f);

    tile.SetActive(false);
    EXPECT_EQ(Draw().cameras[0].draws.size(), 3u);
}

TEST_F(Frame, ImmediateModeLabelsCountFromTheTopAndDrawOverTheCanvases) {
    struct Paused : Component {
        void OnGUI() override { Gui::Label({100, 100, 50, 30}, "Game paused"); }
    };
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    UiBuilder::CreatePanel(canvas.transform(), "Panel", Color::Black());
    GameObject::Create("Ads").AddComponent<Paused>();
    const DrawList& frame = Draw();
    ASSERT_GT(frame.ui.size(), 1u);
    EXPECT_EQ(frame.ui.front().font, nullptr);  // the panel first
    const UiQuad& g = frame.ui[1];
    ASSERT_NE(g.font, nullptr);
    EXPECT_EQ(g.glyph, U'G');
    EXPECT_GE(g.corners[0].x, 100);
    EXPECT_LE(g.corners[1].y, 1080 - 100);  // below the rectangle's top edge, 100 from the top
    EXPECT_GT(g.corners[1].y, 1080 - 130);
    LogCapture log;
    Gui::Label({0, 0, 10, 10}, "outside OnGUI");  // logged, not drawn
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Frame, QuitEndsTheLoopAfterTheFrame) {
    EXPECT_TRUE(t.app->Frame());
    Application::Quit();
    EXPECT_FALSE(t.app->Frame());
    EXPECT_EQ(t.app->Run(10), 1);
}

TEST_F(Frame, LinksAndTheClipboardGoThroughTheWindow) {
    Application::OpenURL("mailto:help@example.org?subject=Help%20:%20Chess");
    EXPECT_EQ(t.parts.window->openedUrls, std::vector<std::string>{"mailto:help@example.org?subject=Help%20:%20Chess"});
    Application::SetClipboard("1. e4 e5");
    EXPECT_EQ(Application::GetClipboard(), "1. e4 e5");
}

}  // namespace
}  // namespace platform::testing
