// render_bench: frames of a board-sized scene through the gl backend at 1280x720: 64 tiles,
// 32 lit models of 2,000 triangles each and a full-screen UI. Prints the time to the first
// frame and milliseconds per frame. Offscreen by default; --window draws in a window.
#include "platform/Application.h"
#include "platform/Primitives.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Drawn after the first frame and left out of the figures, so that one-off work in the early
// frames does not weigh on them.
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 300;

// A surface of revolution shaped like a pawn: 26 profile points turned through 40 steps is
// 25 x 40 x 2 = 2,000 triangles.
std::shared_ptr<Mesh> PieceMesh() {
    // Every ring has the same number of points, even the closing one, so a vertex is found simply
    // as ring * steps + step. That makes 1,040 vertices.
    constexpr int rings = 26, steps = 40;
    std::vector<Vector3> vertices;
    for (int ring = 0; ring < rings; ++ring) {
        // Runs from 0 at the base to exactly 1 at the last ring, and gives both the height and the
        // profile.
        const float t = static_cast<float>(ring) / (rings - 1);
        // The last ring closes the top in a point.
        const float radius = ring + 1 == rings ? 0 : 0.1f + 0.3f * (1 - t) + 0.18f * std::sin(t * 9.0f) * t;
        for (int step = 0; step < steps; ++step) {
            // The last step stops at 351 degrees. No point is repeated at 360, because the indices
            // below close the seam.
            const float angle = 6.2831853f * static_cast<float>(step) / steps;
            vertices.push_back({radius * std::cos(angle), t * 1.2f, radius * std::sin(angle)});
        }
    }
    std::vector<std::uint32_t> triangles;
    // Each pass joins a ring to the one above it, so the last ring starts no band of its own.
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int step = 0; step < steps; ++step) {
            const auto a = static_cast<std::uint32_t>(ring * steps + step);
            // The remainder leads the last step back to the first. In ring 0, step 39 gives a =
            // 39, b = 0, c = 79 and d = 40.
            const auto b = static_cast<std::uint32_t>(ring * steps + (step + 1) % steps);
            const auto c = a + steps, d = b + steps;
            // Both triangles of the patch turn the same way round. Reversing one would make its
            // normal point against its neighbour's.
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    // Comes after both setters, because the normals are worked out from the positions and the
    // triangles; the lit material of the pieces depends on them.
    mesh->RecalculateNormals();
    return mesh;
}

// The caller shares the returned material among many objects, so changing its colour later would
// recolour all of them.
std::shared_ptr<Material> MaterialOf(const char* shader, Color color) {
    auto material = std::make_shared<Material>(shader);
    material->color = color;
    return material;
}

// Makes four materials and one piece mesh for all 96 tiles and pieces, so adding pieces adds draws
// without adding geometry to build.
void BuildBoard() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 9, -9});
    cameraObject.transform().SetEulerAngles({45, 0, 0});
    cameraObject.AddComponent<Camera>().fieldOfView = 50;
    GameObject& lightObject = GameObject::Create("Light");
    lightObject.transform().SetEulerAngles({50, -30, 0});
    lightObject.AddComponent<Light>();

    auto light = MaterialOf("Unlit/Color", Color::FromBytes(238, 238, 210));
    auto dark = MaterialOf("Unlit/Color", Color::FromBytes(118, 150, 86));
    for (int square = 0; square < 64; ++square) {
        GameObject& tile = CreatePrimitive(PrimitiveType::Quad, "Tile");
        tile.transform().SetPosition({square % 8 - 3.5f, 0, square / 8 - 3.5f});
        tile.transform().SetEulerAngles({90, 0, 0});
        // Adding the rank shifts the pattern by one in each row: square 0 gives 0 and is dark,
        // square 1 gives 1 and is light, and square 8 gives 9 and is light again.
        tile.GetComponent<MeshRenderer>()->SetMaterial((square + square / 8) % 2 ? light : dark);
    }
    // Built once and held by all 32 pieces through the shared pointer.
    auto mesh = PieceMesh();
    auto white = MaterialOf("Standard", Color::FromBytes(235, 230, 220));
    auto black = MaterialOf("Standard", Color::FromBytes(50, 45, 40));
    for (int i = 0; i < 32; ++i) {
        GameObject& piece = GameObject::Create("Piece");
        const int rank = i < 16 ? i / 8 : 6 + (i - 16) / 8;
        // The height is 0 because the mesh has its base at its own origin, unlike a model centred
        // on it.
        piece.transform().SetPosition({i % 8 - 3.5f, 0, rank - 3.5f});
        piece.AddComponent<MeshFilter>().mesh = mesh;
        piece.AddComponent<MeshRenderer>().SetMaterial(i < 16 ? white : black);
    }
}

// A HUD over the whole screen: a translucent backdrop, two name bars, a move list, a status
// line and a row of buttons.
void BuildUi() {
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    Transform& root = canvas.transform();
    UiBuilder::CreatePanel(root, "Backdrop", Color(0, 0, 0, 0.15f));
    for (int side = 0; side < 2; ++side) {
        Image& bar = UiBuilder::CreateImage(root, "Name Bar", Color(0.1f, 0.1f, 0.12f, 0.85f), {1920, 110});
        // Side 0 and side 1 become the vertical anchor and pivot, so one bar lies along the bottom
        // edge and the other along the top. The horizontal anchors 0 and 1 span the full width.
        bar.GetComponent<RectTransform>()->Place({0, static_cast<float>(side)}, {1, static_cast<float>(side)}, {0, 0},
                                                 {0, 110}, {0.5f, static_cast<float>(side)});
        Label& name =
            UiBuilder::CreateLabel(bar.transform(), "Name",
                                   side ? "Black  <color=#ffd24a>09:41</color>" : "White  <color=#ffd24a>10:00</color>",
                                   56, TextAnchor::MiddleLeft);
        name.GetComponent<RectTransform>()->Stretch(40);
    }
    // Thirty lines with a change of size inside each, so that the text has both length and markup
    // to lay out.
    std::string moves;
    for (int move = 1; move <= 30; ++move) {
        moves += std::to_string(move) + ". e4 e5  Nf3 Nc6  <size=28>Bb5 a6</size>\n";
    }
    Image& list = UiBuilder::CreateImage(root, "Move List", Color(0.08f, 0.08f, 0.1f, 0.8f), {460, 800});
    // The text is long for a panel 800 units high, so the list masks its children to keep the
    // overflow inside its frame.
    list.maskChildren = true;
    // Anchor and pivot are both the middle of the right edge, and the offset of -20 leaves a
    // margin there.
    list.GetComponent<RectTransform>()->Place({1, 0.5f}, {1, 0.5f}, {-20, 0}, {460, 800}, {1, 0.5f});
    UiBuilder::CreateLabel(list.transform(), "Moves", moves, 30, TextAnchor::UpperLeft)
        .GetComponent<RectTransform>()
        ->Stretch(16);
    Label& status = UiBuilder::CreateLabel(root, "Status", "Check! <color=#ff6060>White to move</color>", 64);
    status.GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -170}, {1200, 90});
    const char* captions[] = {"Undo", "Pause", "Resign", "Flip", "Share", "Menu"};
    for (int i = 0; i < 6; ++i) {
        Button& button = UiBuilder::CreateButton(root, captions[i], captions[i], {240, 80});
        // Buttons 240 wide at a pitch of 260 leave gaps of 20: the first starts at 40, the second
        // at 300, the last at 1340. At a height of 140 the row clears the name bar, which is 110
        // high.
        button.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {40 + 260.0f * i, 140}, {240, 80}, {0, 0});
    }
}

// The scene argument goes unused, since objects are made through the static creation functions. It
// is there to match the builder type that the application settings expect.
void BuildBenchScene(Scene&) {
    BuildBoard();
    BuildUi();
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The frame counts as done when the GPU has finished it, not when the commands were queued.
void FrameAndFinish(Application& app) {
    app.Frame();
    glFinish();
}

}  // namespace

int main(int argc, char** argv) {
    // The option is recognised only as the first argument; other arguments are ignored.
    const bool window = argc > 1 && std::string(argv[1]) == "--window";
    try {
        // Started before the application exists, so that the first figure includes creating the
        // context and building the scene.
        const auto started = Clock::now();
        const auto offscreen =
            gl::StartOffscreenApp({.width = kWidth,
                                   .height = kHeight,
                                   .scenes = {{"Bench", BuildBenchScene}},
                                   .surface = window ? gl::Surface::Window : gl::Surface::Offscreen});
        Application& app = *offscreen;
        FrameAndFinish(app);
        const double firstFrame = Milliseconds(Clock::now() - started);

        for (int i = 0; i < kWarmUpFrames; ++i) FrameAndFinish(app);
        std::vector<double> frames;
        for (int i = 0; i < kMeasuredFrames; ++i) {
            // The clock is read again for each frame, which keeps storing the previous figure out
            // of the measured time.
            const auto begin = Clock::now();
            FrameAndFinish(app);
            frames.push_back(Milliseconds(Clock::now() - begin));
        }
        // The median and the percentile are read by position, so they hold only once the list is
        // sorted. With 300 frames they are entries 150 and 285, the latter with 14 entries after
        // it.
        std::sort(frames.begin(), frames.end());
        double total = 0;
        for (double f : frames) total += f;

        // The renderer's name can be asked for only while the GL context exists, so the
        // application must still be alive here.
        std::printf("render bench: %dx%d, %s, %s\n", kWidth, kHeight,
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)), window ? "window" : "offscreen");
        std::printf("scene: 64 tiles, 32 lit models of 2000 triangles, full-screen UI\n");
        std::printf("time to first frame: %.1f ms (context, shaders, scene, first frame)\n", firstFrame);
        std::printf("ms per frame: mean %.2f, median %.2f, 95th percentile %.2f (%d frames)\n", total / frames.size(),
                    frames[frames.size() / 2], frames[frames.size() * 95 / 100], kMeasuredFrames);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
}
