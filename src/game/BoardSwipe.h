// A swipe across the board, left or right, followed from the pointer the board players read:
// from a press that may start one to its release at least a tenth of the screen's shorter
// side sideways, more sideways than up or down. A swipe to the left steps forward through the
// game, to the right back, as pages turn.
#pragma once

#include "game/PointerInput.h"
#include "platform/Math.h"

#include <optional>

class BoardSwipe {
public:
    static constexpr float shareOfShortSide = 0.1f;

    // One frame of the pointer; `mayStart`: whether a press this frame may begin a swipe.
    // Returns +1 (forward) or -1 (back) on the release that ends a swipe.
    std::optional<int> Follow(const PointerInput& pointer, bool mayStart, float shortSide);
    // The step of a pointer that went from `from` to `to`, or none when that is no swipe.
    static std::optional<int> StepOf(platform::Vector2 from, platform::Vector2 to, float shortSide);

private:
    std::optional<platform::Vector2> pressedAt_;
};
