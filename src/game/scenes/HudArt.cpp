// The crown: a band, three points with a pearl on each, in the HUD's amber, outlined darker.
#include "game/scenes/HudArt.h"

#include "platform/render/Sprite.h"
#include "view/art/CoverageMask.h"
#include "view/art/Raster.h"
#include "view/art/ShapeDistance.h"

#include <algorithm>
#include <array>

namespace {

using platform::Color;
using Point = platform::Vector2;
using D = ShapeDistance;

constexpr Color kGold = Color::FromBytes(242, 178, 61);
constexpr Color kLightGold = Color::FromBytes(255, 214, 120);
constexpr Color kOutline = Color::FromBytes(120, 74, 16);

// A triangle by its corners, clockwise on screen (rows grow downward): the half-planes of its
// three edges.
float Triangle(Point p, Point a, Point b, Point c) {
    auto edge = [p](Point from, Point to) {
        const Point along = to - from;
        return D::HalfPlane(p, from, {along.y, -along.x});
    };
    return std::max({edge(a, b), edge(b, c), edge(c, a)});
}

// In units of the picture's width (x) and height (y), rows from the top.
float CrownShape(Point p, float aspect) {
    const Point q{p.x, p.y * aspect};
    float shape = D::RoundedBox(q, {0.5f, 0.80f * aspect}, {0.40f, 0.10f * aspect}, 0.03f);
    const std::array<std::array<Point, 3>, 3> points = {{
        {{{0.10f, 0.78f}, {0.14f, 0.24f}, {0.42f, 0.78f}}},
        {{{0.30f, 0.78f}, {0.50f, 0.14f}, {0.70f, 0.78f}}},
        {{{0.58f, 0.78f}, {0.86f, 0.24f}, {0.90f, 0.78f}}},
    }};
    for (const auto& t : points) {
        shape = D::Union(shape,
                         Triangle(q, {t[0].x, t[0].y * aspect}, {t[1].x, t[1].y * aspect}, {t[2].x, t[2].y * aspect}));
        shape = D::Union(shape, D::Circle(q, {t[1].x, t[1].y * aspect}, 0.065f));
    }
    return shape;
}

}  // namespace

std::shared_ptr<platform::Sprite> HudArt::Crown(int pixels) {
    const int width = pixels;
    const int height = pixels * 2 / 3;
    const float aspect = static_cast<float>(height) / static_cast<float>(width);
    const CoverageMask crown = CoverageMask::FromDistance(width, height, [=](float x, float y) {
        return CrownShape({x / width, y / height}, aspect) * width;
    });
    Raster picture(width, height);
    picture.Paint(crown.Grown(std::max(1.5f, width * 0.025f)), kOutline);
    picture.Paint(crown, [=](int, int y) {
        const float t = static_cast<float>(y) / static_cast<float>(height);
        return Color(kLightGold.r + (kGold.r - kLightGold.r) * t, kLightGold.g + (kGold.g - kLightGold.g) * t,
                     kLightGold.b + (kGold.b - kLightGold.b) * t, 1);
    });
    return picture.ToSprite("crown", static_cast<float>(width));
}
