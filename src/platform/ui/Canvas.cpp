// The canvas scale: the screen's size over the reference's, along the side the canvas fits.
#include "platform/ui/Canvas.h"

#include "platform/Screen.h"

#include <algorithm>

namespace platform {

float Canvas::scaleFactor() const {
    float sx = static_cast<float>(Screen::width()) / std::max(referenceResolution.x, 1.0f);
    float sy = static_cast<float>(Screen::height()) / std::max(referenceResolution.y, 1.0f);
    float scale = fit == CanvasFit::Width ? sx : fit == CanvasFit::Height ? sy : std::min(sx, sy);
    return std::max(scale, 1e-3f);
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

}  // namespace platform
