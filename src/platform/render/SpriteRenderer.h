// Draws a sprite in the world at its object's transform, tinted by colour, blended.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/render/Sprite.h"

#include <memory>

namespace platform {

class SpriteRenderer : public Component {
public:
    using ListedAs = SpriteRenderer;  // the world keeps a list of these for the renderers

    std::shared_ptr<Sprite> sprite;  // none: nothing drawn
    Color color = Color::White();
    // Sprites draw after the opaque world, by sortingOrder, then farthest first.
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace platform
