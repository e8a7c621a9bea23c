/*
 * Two pictures are computed pixel by pixel. The backdrop blends a centre colour into an edge
 * colour by distance and modulates it with noise; the shadow is a rounded box turned into a
 * coverage mask, blurred and painted black. The fixed noise seed makes the backdrop come out the
 * same each time.
 */
#include "view/art/BackgroundArt.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "view/art/CoverageMask.h"
#include "view/art/Raster.h"
#include "view/art/ShapeDistance.h"
#include "view/art/ValueNoise.h"

#include <algorithm>
#include <cmath>

using platform::Color;

namespace {

constexpr int kBackdropPixels = 160;
constexpr Color kCentre{0.20f, 0.27f, 0.26f};
constexpr Color kEdge{0.06f, 0.09f, 0.09f};
constexpr int kShadowPixels = 128;

}  // namespace

Color BackgroundArt::EdgeColour() { return kEdge; }

std::shared_ptr<platform::Texture> BackgroundArt::Backdrop() {
    const ValueNoise noise(7919u);
    Raster picture(kBackdropPixels, kBackdropPixels);
    picture.Fill([&noise](int x, int y) {
        const float u = (x + 0.5f) / kBackdropPixels * 2 - 1, v = (y + 0.5f) / kBackdropPixels * 2 - 1;
        // Dividing by 1.3 puts the corners, about 1.41 from the centre, past the end of the fade,
        // so they take the full edge colour.
        const float falloff = std::clamp(std::sqrt(u * u + v * v) / 1.3f, 0.0f, 1.0f);
        const float t = falloff * falloff * (3 - 2 * falloff);
        const float cloud = 0.92f + 0.16f * noise.Fractal(u * 3.0f, v * 3.0f, 4);
        return Color((kCentre.r + (kEdge.r - kCentre.r) * t) * cloud, (kCentre.g + (kEdge.g - kCentre.g) * t) * cloud,
                     (kCentre.b + (kEdge.b - kCentre.b) * t) * cloud, 1);
    });
    return picture.ToTexture("backdrop");
}

std::shared_ptr<platform::Sprite> BackgroundArt::Shadow(float size, float blur) {
    const float pixelsPerUnit = kShadowPixels / size;
    // The box is inset by `blur` to leave room for the softening. With size 10 and blur 1 there
    // are 12.8 pixels a unit, so the margin is 12.8 pixels and two blur passes of radius 6 spread
    // 12.
    const float half = (size / 2 - blur) * pixelsPerUnit;
    const float centre = kShadowPixels / 2.0f;
    const CoverageMask box = CoverageMask::FromDistance(kShadowPixels, kShadowPixels, [&](float x, float y) {
        return ShapeDistance::RoundedBox({x, y}, {centre, centre}, {half, half}, blur * pixelsPerUnit * 0.5f);
    });
    Raster picture(kShadowPixels, kShadowPixels);
    picture.Paint(box.Blurred(std::max(1, static_cast<int>(blur * pixelsPerUnit / 2))), Color::Black());
    return picture.ToSprite("board shadow", pixelsPerUnit);
}
