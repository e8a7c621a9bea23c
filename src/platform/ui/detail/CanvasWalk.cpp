// Walks the canvases' trees in drawing order.
#include "platform/ui/detail/CanvasWalk.h"

#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

namespace {
// A rotated mask therefore clips to its upright bounding box: a 10 by 10 square turned by 45
// degrees clips to about 14.1 by 14.1.
Rect Bounding(const std::array<Vector2, 4>& c) {
    Vector2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    Vector2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Rectangles that don't meet give a zero size, never a negative one: 0 to 10 against 20 to 30
// gives x 20, width 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Parents come before their children, so children draw on top. An inactive object hides its whole
// subtree, a disabled graphic only itself. The clip is passed by value, so a mask doesn't affect
// its siblings.
void Walk(GameObject& object, bool clipped, Rect clip, std::vector<CanvasItem>& out) {
    if (!object.activeSelf() || object.destroyed()) return;
    // Added before the object's own mask is applied, so a masking image is clipped only by the
    // masks above it.
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->enabled) out.push_back({g, clipped, clip});
    if (const Image* mask = object.GetComponent<Image>(); mask && mask->enabled && mask->maskChildren) {
        if (const RectTransform* rt = mask->rectTransform()) {
            Rect own = Bounding(rt->GetScreenCorners());
            clip = clipped ? Intersect(clip, own) : own;
            clipped = true;
        }
    }
    for (Transform* child : object.transform().children()) Walk(child->gameObject(), clipped, clip, out);
}
}  // namespace

std::vector<CanvasItem> WalkCanvases(const World& world) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : world.Listed<Canvas>()) {
        // An object's first canvas speaks for it; a canvas inside another is drawn with it.
        const GameObject& object = c->gameObject();
        if (!c->enabled || object.GetComponent<Canvas>() != c) continue;
        // The search starts at the parent, so the canvas can't find itself.
        const Transform* parent = object.transform().parent();
        if (!parent || !parent->gameObject().GetComponentInParent<Canvas>()) canvases.push_back(c);
    }
    // A stable sort keeps canvases of equal order in the world's listing order, so they don't swap
    // between frames.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<CanvasItem> items;
    for (Canvas* canvas : canvases) Walk(canvas->gameObject(), false, {}, items);
    return items;
}

}  // namespace platform
