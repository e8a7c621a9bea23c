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

std::shared_ptr<platform::Sprite> MarkArt::SquareTint() {
    auto sprite = platform::Sprite::Create(platform::Texture::White(), 1);
    sprite->name = "square tint";
    return sprite;
}
