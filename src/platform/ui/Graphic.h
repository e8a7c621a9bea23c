// The base of what a canvas draws (images, labels). A graphic with raycastTarget takes pointer
// presses that land on it, so they do not reach the world behind.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"

namespace platform {

class RectTransform;
class UiDrawContext;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplied into the colour: set by a widget to show hovering, pressing or disabled.
    Color tint = Color::White();

    RectTransform* rectTransform() const;
    Color drawColor() const { return color * tint; }

    // Adds this graphic's quads; called in tree order while its canvas is drawn.
    virtual void Populate(UiDrawContext& context) const = 0;
};

}  // namespace platform
