// The pictures of the square marks, drawn once at a size that stays smooth when scaled: a dot
// for an empty legal target, a ring at the square's edge for a capture, and a plain square for
// the tints of the selection and the last move, and a soft glow under a king in check. Each is
// one square wide in world units.
#pragma once

#include "platform/Math.h"

#include <memory>

namespace platform {
class Sprite;
}

class MarkArt {
public:
    static constexpr int pixels = 128;

    static std::shared_ptr<platform::Sprite> LegalDot();
    static std::shared_ptr<platform::Sprite> CaptureRing();
    static std::shared_ptr<platform::Sprite> SquareTint();
    static std::shared_ptr<platform::Sprite> CheckGlow();
};
