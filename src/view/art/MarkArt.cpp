#include "view/art/MarkArt.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "view/art/CoverageMask.h"
#include "view/art/Raster.h"
#include "view/art/ShapeDistance.h"

namespace {

// Of the square's width.
constexpr float kDotRadius = 0.16f;
constexpr float kRingRadius = 0.44f;
constexpr float kRingWidth = 0.085f;
// The glow: full inside the inner radius, fading out to the square's edge.
constexpr float kGlowRadius = 0.3f;
constexpr float kGlowFade = 0.4f;

// White pictures: the mark templates tint them.
std::shared_ptr<platform::Sprite> Shape(const char* name, float (*distance)(float, float)) {
    constexpr int n = MarkArt::pixels;
    Raster picture(n, n);
    picture.Paint(CoverageMask::FromDistance(n, n, [distance](float x, float y) { return distance(x, y) * n; }),
                  platform::Color::White());
    return picture.ToSprite(name, n);
}

}  // namespace

std::shared_ptr<platform::Sprite> MarkArt::LegalDot() {
    return Shape("legal dot", [](float x, float y) {
        return ShapeDistance::Circle({x / pixels, y / pixels}, {0.5f, 0.5f}, kDotRadius);
    });
}

std::shared_ptr<platform::Sprite> MarkArt::CaptureRing() {
    return Shape("capture ring", [](float x, float y) {
        return ShapeDistance::Ring({x / pixels, y / pixels}, {0.5f, 0.5f}, kRingRadius, kRingWidth);
    });
}

// The distance spread over the fade, so the one-pixel smoothing of the edge becomes the fade.
std::shared_ptr<platform::Sprite> MarkArt::CheckGlow() {
    return Shape("check glow", [](float x, float y) {
        const float outside =
            ShapeDistance::Circle({x / pixels, y / pixels}, {0.5f, 0.5f}, kGlowRadius + kGlowFade / 2);
        return outside / (kGlowFade * pixels);
    });
}

std::shared_ptr<platform::Sprite> MarkArt::SquareTint() {
    auto sprite = platform::Sprite::Create(platform::Texture::White(), 1);
    sprite->name = "square tint";
    return sprite;
}
