// The backdrop behind the board: a dark slate-green baize, lighter under the board and falling
// off to the corners, with a soft cloudy texture so the screen is never a flat void; and the
// soft shadow the framed board casts on it.
#pragma once

#include "platform/Math.h"

#include <memory>

namespace platform {
class Sprite;
class Texture;
}  // namespace platform

class BackgroundArt {
public:
    // A smooth picture, stretched over the whole view.
    static std::shared_ptr<platform::Texture> Backdrop();
    // The colour at the backdrop's edge, for the camera to clear to.
    static platform::Color EdgeColour();
    // A blurred square `size` units wide with `blur` units of soft edge, one unit per `size`.
    static std::shared_ptr<platform::Sprite> Shadow(float size, float blur);
};
