// Only the press and the release count: a finger that wanders on the way still swipes.
#include "game/BoardSwipe.h"

#include <cmath>

std::optional<int> BoardSwipe::Follow(const PointerInput& pointer, bool mayStart, float shortSide) {
    if (pointer.pressed) pressedAt_ = mayStart ? std::optional<platform::Vector2>(pointer.position) : std::nullopt;
    if (!pointer.released || !pressedAt_) return std::nullopt;
    const platform::Vector2 from = *pressedAt_;
    pressedAt_.reset();
    return StepOf(from, pointer.position, shortSide);
}

std::optional<int> BoardSwipe::StepOf(platform::Vector2 from, platform::Vector2 to, float shortSide) {
    const float across = to.x - from.x, along = to.y - from.y;
    if (std::abs(across) < shareOfShortSide * shortSide || std::abs(across) <= std::abs(along)) return std::nullopt;
    return across < 0 ? 1 : -1;
}
