// Real frames from the gl renderer: a small scene drawn in a window on a private X server and
// offscreen, checked at pixels whose colour is known (clear colour, an unlit quad, a lit
// cube, a UI panel) and in a label's box, which must hold text (light and dark pixels).
#include "XvfbServer.h"
#include "platform/Primitives.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/gl/OffscreenWindow.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace platform {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;  // a third of the UI's 1920x1080 reference

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const Picture& image, int x, int yFromTop) {
    const std::size_t i = (static_cast<std::size_t>(yFromTop) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

void ExpectNear(Rgb actual, Rgb expected, const char* what, int tolerance = 6) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

std::shared_ptr<Material> Colored(const char* shader, Color color) {
    auto material = std::make_shared<Material>(shader);
    material->color = color;
    return material;
}

// A sprite of four texels, one colour per quadrant (rows from the bottom), drawn 4x4 units.
std::shared_ptr<Sprite> QuadrantSprite() {
    auto texture = std::make_shared<Texture>(2, 2);
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(0, 0, Color::FromBytes(255, 255, 0));    // bottom left: yellow
    texture->SetPixel(1, 0, Color::FromBytes(255, 0, 255));    // bottom right: magenta
    texture->SetPixel(0, 1, Color::FromBytes(0, 255, 255));    // top left: cyan
    texture->SetPixel(1, 1, Color::FromBytes(255, 255, 255));  // top right: white
    texture->Apply();
    return Sprite::Create(texture, 0.5f);
}

// An orthographic camera looking along +z at a green unlit quad in the middle, a grey lit cube
// on the right and a four-colour sprite on the left; over them a red panel at the top left and
// a label on black at the bottom right.
void BuildTestScene(Scene&) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5;
    camera.backgroundColor = Color::FromBytes(40, 80, 160);
    // Objects on this layer are left out by the camera.
    Layers::Define(8, "Hidden");
    camera.cullingMask = LayerMask{~(1u << 8)};

    GameObject& light = GameObject::Create("Light");
    light.AddComponent<Light>();  // shines along its +z: straight into the cube's front face

    GameObject& quad = CreatePrimitive(PrimitiveType::Quad, "Quad");
    quad.transform().SetLocalScale({3, 3, 1});
    quad.GetComponent<MeshRenderer>()->SetMaterial(Colored("Unlit/Color", Color::FromBytes(0, 200, 0)));

    GameObject& cube = CreatePrimitive(PrimitiveType::Cube, "Cube");
    cube.transform().SetPosition({5, 0, 0});
    cube.transform().SetLocalScale({2, 2, 2});
    cube.GetComponent<MeshRenderer>()->SetMaterial(Colored("Standard", Color::FromBytes(128, 128, 128)));

    GameObject& hidden = CreatePrimitive(PrimitiveType::Quad, "Hidden Quad");
    hidden.layer = 8;
    hidden.transform().SetPosition({0, 4.5f, 0});
    hidden.GetComponent<MeshRenderer>()->SetMaterial(Colored("Unlit/Color", Color::FromBytes(255, 0, 0)));

    GameObject& sprite = GameObject::Create("Sprite");
    sprite.transform().SetPosition({-5, 0, 0});
    sprite.AddComponent<SpriteRenderer>().sprite = QuadrantSprite();

    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    Image& panel = UiBuilder::CreateImage(canvas.transform(), "Red Panel", Color::FromBytes(220, 30, 30), {300, 300});
    panel.GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, {0, 0}, {300, 300}, {0, 1});
    Image& back = UiBuilder::CreateImage(canvas.transform(), "Black Panel", Color::Black(), {600, 240});
    back.GetComponent<RectTransform>()->Place({1, 0}, {1, 0}, {0, 0}, {600, 240}, {1, 0});
    Label& label = UiBuilder::CreateLabel(back.transform(), "Label", "Hello", 150, TextAnchor::MiddleCenter);
    label.color = Color::White();
}

Picture Render(gl::Surface surface) {
    const auto app = gl::StartOffscreenApp(
        {.width = kWidth, .height = kHeight, .scenes = {{"Visual", BuildTestScene}}, .surface = surface});
    app->Run(3);
    return app->backend().renderer->ReadPixels();
}

void ExpectTestScene(const Picture& image) {
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    ExpectNear(PixelAt(image, 320, 20), {40, 80, 160},
               "camera background at the top middle, where a quad on a "
               "layer the camera leaves out lies");
    ExpectNear(PixelAt(image, 320, 180), {0, 200, 0}, "unlit quad in the middle");
    ExpectNear(PixelAt(image, 50, 50), {220, 30, 30}, "UI panel at the top left");
    ExpectNear(PixelAt(image, 445, 285), {0, 0, 0}, "black panel at the bottom right, beside the text");
    // The sprite spans 68..212 px across and 108..252 down, the right way up and round.
    ExpectNear(PixelAt(image, 104, 216), {255, 255, 0}, "sprite, bottom left");
    ExpectNear(PixelAt(image, 176, 216), {255, 0, 255}, "sprite, bottom right");
    ExpectNear(PixelAt(image, 104, 144), {0, 255, 255}, "sprite, top left");
    ExpectNear(PixelAt(image, 176, 144), {255, 255, 255}, "sprite, top right");

    // The cube's front face is lit head-on: brighter than its colour under ambient light only.
    const Rgb lit = PixelAt(image, 320 + 180, 180);
    EXPECT_GT(lit.r, 128 + 10) << "lit cube face";
    EXPECT_NEAR(lit.r, lit.g, 3) << "a grey face under white light";
    EXPECT_NEAR(lit.g, lit.b, 8) << "a grey face under white light (the ambient is a little blue)";

    // "Hello" at 150 reference units (50 pixels) in the middle of the black panel.
    int light = 0, dark = 0;
    for (int y = 270; y < 350; ++y) {
        for (int x = 460; x < 630; ++x) {
            const Rgb p = PixelAt(image, x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++light;
            if (p.r < 30 && p.g < 30 && p.b < 30) ++dark;
        }
    }
    EXPECT_GT(light, 300) << "the label drew no text";
    EXPECT_GT(dark, 3000) << "the label's box is filled, not drawn as glyphs";
}

TEST(GlRenderer, DrawsTheSceneInAWindow) {
    testing::XvfbServer server;
    if (!server.running()) GTEST_SKIP() << "no X server for a window test: " << server.failure();
    ExpectTestScene(Render(gl::Surface::Window));
}

TEST(GlRenderer, DrawsTheSameSceneOffscreen) { ExpectTestScene(Render(gl::Surface::Offscreen)); }

// The file keeps the frame's orientation: the top row of the picture is the top of the screen.
TEST(GlRenderer, ScreenshotsReadBackAsDrawn) {
    const Picture frame = Render(gl::Surface::Offscreen);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "quillmate-visual-test.png";
    WritePng(frame, file.string());
    const std::shared_ptr<Texture> read = Texture::Load(file.string());
    std::filesystem::remove(file);
    ASSERT_EQ(read->width(), kWidth);
    const Color topLeft = read->GetPixel(50, kHeight - 1 - 50);  // texture rows count from the bottom
    EXPECT_NEAR(topLeft.r, 220 / 255.0f, 0.03f);
    EXPECT_NEAR(topLeft.g, 30 / 255.0f, 0.03f);
}

TEST(GlRenderer, AnEmptyPictureIsNotWritten) {
    try {
        WritePng(Picture{}, "/tmp/never-written.png");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("never-written.png"), std::string::npos) << e.what();
    }
}

TEST(ShaderProgram, ACompileErrorNamesTheShaderAndTheStage) {
    gl::OffscreenWindow context(16, 16);
    const char* vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
    const char* broken = "#version 300 es\nprecision highp float;\nout vec4 c;\nvoid main() { c = nope; }\n";
    try {
        gl::ShaderProgram program("Broken/Test", vertex, broken);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("\"Broken/Test\" (fragment) failed to compile"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
    }
}

}  // namespace
}  // namespace platform
