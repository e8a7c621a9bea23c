// From scene objects to the frame's draw list.
#include "platform/detail/FrameDrawer.h"

#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Gui.h"
#include "platform/ui/detail/CanvasWalk.h"
#include "platform/ui/detail/UiDrawContext.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

namespace {
// The first light, enabled or not (a disabled one leaves the default light).
const Light* FirstLight(const World& world) {
    // Returns on the first pass through the loop, so later lights have no effect; an empty list
    // falls through to null.
    for (const Light* light : world.Listed<Light>()) return light;
    return nullptr;
}

// A transparent draw with its sort keys, kept apart from the pass until everything has been
// collected, because meshes and sprites are sorted together.
struct Sortable {
    MeshDraw draw;
    int order = 0;       // sorting order (sprites) or render queue (materials)
    float distance = 0;  // along the camera's view
};

// Fills in the default light first, then overwrites it when there is an enabled light, so the pass
// is fully set either way.
void SetLight(const platform::Light* light, CameraPass& pass) {
    pass.lightDirection = glm::normalize(Vector3(0.3f, -1.0f, 0.5f));
    pass.lightColor = Color::White();
    pass.ambient = {0.35f, 0.35f, 0.38f, 1};
    pass.groundAmbient = pass.ambient;
    if (light && light->enabled) {
        pass.lightDirection = glm::normalize(light->transform().forward());
        float i = light->intensity;
        // Intensity is multiplied into the colour here, as the pass has no field for it: 0.5 red
        // at intensity 2 gives 1.0. The ambient colours are not scaled by it.
        pass.lightColor = {light->color.r * i, light->color.g * i, light->color.b * i, 1};
        pass.ambient = light->ambient;
        // Without a ground colour of its own the light uses its ambient for both halves, which
        // makes the ambient light the same from every direction.
        pass.groundAmbient = light->groundAmbient.value_or(light->ambient);
    }
}

// Opaque meshes go straight into the pass, while transparent meshes and all sprites wait in a list
// that is sorted and appended last. They blend with what is behind them, so that has to be drawn
// before them.
void Collect(const Camera& camera, const World& world, const Matrix4x4& view, CameraPass& pass) {
    std::vector<Sortable> transparent;
    // Depth along the view axis, not the straight-line distance to the camera; larger is farther
    // away.
    auto distance = [&view](const Transform& t) { return (view * Vector4(t.position(), 1)).z; };

    for (const MeshRenderer* r : world.Listed<MeshRenderer>()) {
        if (!r->enabled || !camera.cullingMask.Contains(r->gameObject().layer) || !r->sharedMaterial) continue;
        const MeshFilter* filter = r->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh || filter->mesh->triangles().empty()) continue;
        const Material& m = *r->sharedMaterial;
        MeshDraw draw;
        // The draw borrows plain pointers to mesh and texture, so both must stay alive until the
        // draw list has been rendered.
        draw.mesh = filter->mesh.get();
        draw.model = r->transform().localToWorldMatrix();
        draw.color = m.color;
        draw.texture = m.mainTexture.get();
        draw.lit = m.shader().lit();
        draw.specular = m.specular;
        draw.shininess = m.shininess;
        draw.transparent = m.shader().transparent();
        if (draw.transparent) transparent.push_back({draw, m.renderQueue, distance(r->transform())});
        else pass.draws.push_back(draw);
    }
    for (const SpriteRenderer* s : world.Listed<SpriteRenderer>()) {
        if (!s->enabled || !s->sprite || !camera.cullingMask.Contains(s->gameObject().layer)) continue;
        const Sprite& sprite = *s->sprite;
        Vector2 size = sprite.worldSize();
        Vector2 pivot = sprite.pivot();
        // Scales the quad to the sprite's size, then moves it so that the pivot lands on the
        // object's origin: width 2 with pivot x 0 moves it by +1, covering 0 to 2. The flip is
        // part of the scale, which applies first, so a flipped sprite is mirrored within the same
        // rectangle.
        Matrix4x4 local =
            glm::translate(Matrix4x4(1.0f), Vector3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0)) *
            glm::scale(Matrix4x4(1.0f),
                       Vector3(size.x * (s->flipX ? -1.0f : 1.0f), size.y * (s->flipY ? -1.0f : 1.0f), 1));
        MeshDraw draw;
        draw.mesh = Mesh::Quad().get();
        draw.model = s->transform().localToWorldMatrix() * local;
        draw.color = s->color;
        draw.texture = sprite.texture().get();
        draw.uvRect = sprite.uvRect();
        draw.transparent = true;
        transparent.push_back({draw, s->sortingOrder, distance(s->transform())});
    }
    // Order decides before distance: order 0 at distance 2 is drawn before order 1 at distance 9,
    // and within one order distance 10 comes before 4. The stable sort keeps full ties in
    // collection order, meshes before sprites, so they do not flicker between frames.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Sortable& a, const Sortable& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    for (const Sortable& t : transparent) pass.draws.push_back(t.draw);
}
}  // namespace

// Rebuilds the draw list from scratch. All cameras share the one light, and the UI is added once,
// after the camera passes.
void DrawFrame(World& world, int screenWidth, int screenHeight, DrawList& out) {
    const Light* light = FirstLight(world);
    std::vector<Camera*> cameras;
    for (Camera* camera : world.Listed<Camera>())
        if (camera->enabled) cameras.push_back(camera);
    // Lower depth is drawn first, so a camera of depth 1 paints over one of depth 0; equal depths
    // keep their listed order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Must be given the camera count, since the loop below fills out.cameras by index.
    out.Reset(cameras.size());
    out.screenWidth = screenWidth;
    out.screenHeight = screenHeight;

    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const Camera* camera = cameras[i];
        CameraPass& pass = out.cameras[i];
        pass.viewport = camera->pixelRect();
        // SolidColor clears colour and depth, Nothing clears neither, and any other setting clears
        // depth only, which leaves the earlier cameras' picture in place as a backdrop.
        pass.clearColor = camera->clearFlags == CameraClearFlags::SolidColor;
        pass.clearDepth = camera->clearFlags != CameraClearFlags::Nothing;
        pass.background = camera->backgroundColor;
        pass.view = camera->worldToCameraMatrix();
        pass.projection = camera->projectionMatrix();
        pass.cameraPosition = camera->transform().position();
        SetLight(light, pass);
        // Reads pass.view for the sort distances, so the view has to be set before this call.
        Collect(*camera, world, pass.view, pass);
    }

    UiDrawContext context(out);
    for (const CanvasItem& item : WalkCanvases(world)) {
        context.SetClip(item.clipped, item.clip);
        World::Guard(*item.graphic, "drawing", [&] { item.graphic->Populate(context); });
    }
    // Drops the last canvas item's clip, which would otherwise cut off what OnGUI draws.
    context.SetClip(false, {});
    Gui::BeginFrame(context, screenHeight);
    world.CallEach(detail::kOnGUI, "OnGUI");
    Gui::EndFrame();
}

}  // namespace platform
