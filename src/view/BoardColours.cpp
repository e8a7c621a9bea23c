/*
 * Blends translucent mark colours into a square's plain colour, giving opaque tints.
 */
#include "view/BoardColours.h"

using platform::Color;

Color BoardColours::Over(Color base, Color tint) {
    const float a = tint.a;
    return {base.r + (tint.r - base.r) * a, base.g + (tint.g - base.g) * a, base.b + (tint.b - base.b) * a, 1};
}

// The fifth colour uses alpha 0.6, not 0.45, so it shows stronger.
SquareColours BoardColours::ColoursFor(Color normal) {
    return {normal, Over(normal, legalMark), Over(normal, selectedMark), Over(normal, lastMoveMark),
            Over(normal, lastMoveMark.WithAlpha(0.6f))};
}
