// An image: one quad, the sprite's part of its texture or plain colour.
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/UiDrawContext.h"

namespace platform {

void Image::Populate(UiDrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    // The sizes are checked because both ratios below divide by a height and `aspect` itself is a
    // divisor.
    if (sprite && preserveAspect && sprite->rect().width > 0 && sprite->rect().height > 0 && r.width > 0 &&
        r.height > 0) {
        float aspect = sprite->rect().width / sprite->rect().height;
        float w = r.width, h = r.height;
        // The side that is too long is cut: a square sprite (aspect 1) in a 200x100 rectangle has
        // 2 > 1, so w becomes 100, and the quad is then centred 50 units in from the left.
        if (w / h > aspect) w = h * aspect;
        else h = w / aspect;
        r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
    Matrix3x3 m = rt->localToScreenMatrix();
    auto map = [&m](float x, float y) { return Vector2(m * Vector3(x, y, 1)); };
    std::array<Vector2, 4> corners{map(r.x, r.y), map(r.x, r.yMax()), map(r.xMax(), r.yMax()), map(r.xMax(), r.y)};
    // A sprite without a texture is drawn as plain colour, like no sprite.
    if (sprite && sprite->texture()) context.AddQuad(corners, drawColor(), sprite->texture().get(), sprite->uvRect());
    else context.AddQuad(corners, drawColor());
}

}  // namespace platform
