// A frame counts as unchanged only when every thing a renderer reads is as before: each change
// below, however small, must be told apart, or the screen would keep an old picture.
#include "platform/render/FrameRecord.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// Builds a small frame on demand and checks which differences FrameRecord::Changed reports. Scene
// owns the picture and the mesh, while the DrawList from Frame() only gets their raw pointers, so
// a Scene must outlive its lists. Two calls to Frame() on one Scene give equal content and the
// same pointers. The tests feed such lists to a record one after another, since each answer
// depends on the frame given before it.
struct Scene {
    std::shared_ptr<Texture> picture = std::make_shared<Texture>(2, 2);
    std::shared_ptr<Mesh> piece = std::make_shared<Mesh>();

    Scene() { piece->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}); }

    // A camera with one lit mesh, and a UI of one picture and one glyph.
    DrawList Frame() const {
        DrawList frame;
        frame.screenWidth = 1170;
        frame.screenHeight = 2532;
        CameraPass pass;
        pass.viewport = {0, 0, 1170, 2532};
        MeshDraw draw;
        draw.mesh = piece.get();
        draw.lit = true;
        pass.draws.push_back(draw);
        frame.cameras.push_back(pass);
        UiQuad panel;
        panel.corners = {Vector2{0, 0}, Vector2{0, 100}, Vector2{100, 100}, Vector2{100, 0}};
        panel.texture = picture.get();
        frame.ui.push_back(panel);
        UiQuad glyph;
        glyph.glyph = U'Q';
        glyph.glyphPixelSize = 84;
        frame.ui.push_back(glyph);
        return frame;
    }
};

TEST(FrameRecord, TheFirstFrameIsNewAndTheSameFrameAgainIsNot) {
    Scene scene;
    FrameRecord record;
    EXPECT_TRUE(record.Changed(scene.Frame()));
    EXPECT_FALSE(record.Changed(scene.Frame()));
    EXPECT_FALSE(record.Changed(scene.Frame()));
}

TEST(FrameRecord, EveryChangeARendererWouldDrawIsSeen) {
    // A change gets both the scene and the finished list, because some differences are in the list
    // itself and others sit in a mesh or texture behind a pointer that stays the same. The indices
    // follow Frame(): ui[0] is the panel with the picture, ui[1] the glyph.
    const struct {
        std::string what;
        std::function<void(Scene&, DrawList&)> change;
    } changes[] = {
        {"the screen's size", [](Scene&, DrawList& f) { f.screenWidth = 2532; }},
        {"the clear colour", [](Scene&, DrawList& f) { f.clearColor.g = 0.01f; }},
        {"a camera's view", [](Scene&, DrawList& f) { f.cameras[0].view[3][0] = 0.001f; }},
        {"a camera's viewport", [](Scene&, DrawList& f) { f.cameras[0].viewport.height = 2000; }},
        {"the light", [](Scene&, DrawList& f) { f.cameras[0].lightDirection.x = 0.5f; }},
        {"a mesh moved", [](Scene&, DrawList& f) { f.cameras[0].draws[0].model[3][1] = 0.25f; }},
        {"a mesh's vertices",
         [](Scene& s, DrawList&) {
             // The list keeps the same mesh pointer here, so comparing pointers alone would miss
             // this, and so would reading the old vertices through that pointer later.
             s.piece->SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}});
         }},
        {"a mesh's tint", [](Scene&, DrawList& f) { f.cameras[0].draws[0].color.a = 0.5f; }},
        {"a draw added", [](Scene&, DrawList& f) { f.cameras[0].draws.push_back(f.cameras[0].draws[0]); }},
        {"a draw's lighting", [](Scene&, DrawList& f) { f.cameras[0].draws[0].lit = false; }},
        {"a second camera", [](Scene&, DrawList& f) { f.cameras.push_back(CameraPass{}); }},
        {"a quad moved by a pixel", [](Scene&, DrawList& f) { f.ui[0].corners[2].x = 101; }},
        {"a quad's colour", [](Scene&, DrawList& f) { f.ui[0].color.r = 0.5f; }},
        {"a picture's pixels",
         [](Scene& s, DrawList&) {
             s.picture->SetPixel(0, 0, Color::Black());
             s.picture->Apply();
         }},
        {"another picture", [](Scene&, DrawList& f) { f.ui[0].texture = nullptr; }},
        {"a picture's part shown", [](Scene&, DrawList& f) { f.ui[0].uv.width = 0.5f; }},
        {"a letter", [](Scene&, DrawList& f) { f.ui[1].glyph = U'R'; }},
        {"a letter's size", [](Scene&, DrawList& f) { f.ui[1].glyphPixelSize = 85; }},
        {"a clip", [](Scene&, DrawList& f) { f.ui[1].clipped = true; }},
        {"a quad fewer", [](Scene&, DrawList& f) { f.ui.pop_back(); }},
    };
    for (const auto& c : changes) {
        // Fresh for each case, as an altered mesh or picture would otherwise carry over into the
        // next one.
        Scene scene;
        FrameRecord record;
        // Gives the record its frame to compare with; the answer is dropped, since a first frame
        // counts as new.
        record.Changed(scene.Frame());
        DrawList next = scene.Frame();
        c.change(scene, next);
        EXPECT_TRUE(record.Changed(next)) << c.what;
        // Reporting a change must also store the new frame, or the same list would count as
        // changed again.
        EXPECT_FALSE(record.Changed(next)) << c.what << ", seen twice";
    }
}

}  // namespace
}  // namespace platform
