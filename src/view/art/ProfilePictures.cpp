/*
 * Paints two round portraits back to front out of simple distance shapes. One routine serves both,
 * with a small record of colours and hair length telling them apart. Each part is a function
 * giving the distance to its edge on a unit picture; it becomes a coverage mask, painted over what
 * the raster already holds. The order of painting is therefore the depth order, from the badge up
 * to the fringe.
 */
#include "view/art/ProfilePictures.h"

#include "platform/render/Sprite.h"
#include "view/art/CoverageMask.h"
#include "view/art/Raster.h"
#include "view/art/ShapeDistance.h"

#include <functional>

using platform::Color;
using Point = ShapeDistance::Point;
using D = ShapeDistance;

namespace {

constexpr Color kBadge{0.86f, 0.89f, 0.90f};
constexpr Color kBadgeShade{0.70f, 0.76f, 0.79f};
constexpr Color kBadgeRim{0.98f, 0.96f, 0.92f};
constexpr Color kSkin{0.96f, 0.80f, 0.66f};
constexpr Color kSkinShade{0.88f, 0.68f, 0.55f};
constexpr Color kFeatures{0.25f, 0.16f, 0.12f};
// Partly transparent, so the skin painted before it shows through.
constexpr Color kCheeks{0.95f, 0.55f, 0.50f, 0.35f};

struct Look {
    const char* name;
    Color hair;
    Color top;
    bool longHair;
};

constexpr Look kMale{"male", {0.26f, 0.18f, 0.12f}, {0.20f, 0.42f, 0.66f}, false};
constexpr Look kFemale{"girl", {0.58f, 0.28f, 0.14f}, {0.78f, 0.33f, 0.42f}, true};

// Shapes are laid out on a picture one unit wide, y down; the mask scales them to pixels.
using Shape = std::function<float(Point)>;

// Points go from pixels to units and distances back to pixels, so the smoothed edge stays equally
// wide in pixels at any size. At 200 pixels, x = 100 is read as 0.5 and a distance of 0.01 becomes
// 2.
CoverageMask Mask(int pixels, const Shape& shape) {
    return CoverageMask::FromDistance(
        pixels, pixels, [&](float x, float y) { return shape(Point(x, y) / static_cast<float>(pixels)) * pixels; });
}

std::shared_ptr<platform::Sprite> Draw(const Look& look, int pixels) {
    const Point centre{0.5f, 0.5f};
    const Shape badge = [=](Point p) { return D::Circle(p, centre, 0.47f); };
    const Point head{0.5f, 0.42f};
    const float headRadius = 0.17f;
    // Cuts a shape at the badge's edge to keep the rim clear: the shoulders' ellipse reaches down
    // to y = 1.28. The result holds copies of both shapes, so it can outlive the temporary passed
    // in.
    auto insideBadge = [&](const Shape& s) { return [=](Point p) { return D::Intersect(s(p), badge(p)); }; };

    Raster picture(pixels, pixels);
    // The badge then covers all but the outer 0.025 of this disc, 5 pixels at 200, which is left
    // as the rim.
    picture.Paint(Mask(pixels, [=](Point p) { return D::Circle(p, centre, 0.495f); }), kBadgeRim);
    picture.Paint(Mask(pixels, badge), [&](int, int y) {
        const float t = static_cast<float>(y) / pixels;
        return Color(kBadge.r + (kBadgeShade.r - kBadge.r) * t, kBadge.g + (kBadgeShade.g - kBadge.g) * t,
                     kBadge.b + (kBadgeShade.b - kBadge.b) * t);
    });
    if (look.longHair) {
        // Hair falling behind the head to the shoulders.
        picture.Paint(Mask(pixels, insideBadge([=](Point p) {
                               return D::Union(
                                   D::Circle(p, head + Point(0, -0.01f), headRadius + 0.05f),
                                   D::RoundedBox(p, head + Point(0, 0.13f), {headRadius + 0.05f, 0.15f}, 0.08f));
                           })),
                      look.hair);
    }
    // Shoulders and neck.
    picture.Paint(Mask(pixels, insideBadge([=](Point p) {
                           return D::Ellipse(p, {0.5f, 0.98f}, {0.36f, 0.30f});
                       })),
                  look.top);
    // Painted over the top and under the face, so the chin overlaps it.
    picture.Paint(Mask(pixels,
                       [=](Point p) {
                           return D::RoundedBox(p, head + Point(0, 0.19f), {0.055f, 0.06f}, 0.02f);
                       }),
                  kSkinShade);
    // Face, cheeks, eyes and smile.
    picture.Paint(Mask(pixels, [=](Point p) { return D::Ellipse(p, head, {headRadius * 0.92f, headRadius}); }), kSkin);
    for (const float side : {-1.0f, 1.0f}) {
        picture.Paint(Mask(pixels, [=](Point p) { return D::Circle(p, head + Point(side * 0.085f, 0.05f), 0.03f); }),
                      kCheeks);
        picture.Paint(Mask(pixels,
                           [=](Point p) {
                               return D::Ellipse(p, head + Point(side * 0.06f, 0.0f), {0.016f, 0.022f});
                           }),
                      kFeatures);
    }
    // Only the ring's lower arc is kept, from y = 0.48 down: the half-plane's normal points away
    // from the side that stays.
    picture.Paint(Mask(pixels,
                       [=](Point p) {
                           return D::Intersect(D::Ring(p, head + Point(0, 0.035f), 0.055f, 0.014f),
                                               D::HalfPlane(p, head + Point(0, 0.06f), {0, -1}));
                       }),
                  kFeatures);
    // Hair over the forehead: a cap cut off above the eyes, with a side parting for long hair.
    picture.Paint(Mask(pixels,
                       [=](Point p) {
                           const float cap = D::Circle(p, head + Point(0, -0.012f), headRadius + 0.02f);
                           // The short cut is level at y = 0.345. The long one slopes through
                           // (0.5, 0.365), reaching 0.386 above the left eye, whose top is at
                           // 0.398.
                           const float cut = look.longHair ? D::HalfPlane(p, head + Point(0, -0.055f), {0.35f, 1})
                                                           : D::HalfPlane(p, head + Point(0, -0.075f), {0, 1});
                           return D::Intersect(cap, cut);
                       }),
                  look.hair);
    // As many pixels to the unit as the picture is wide: one world unit at any resolution.
    return picture.ToSprite(look.name, static_cast<float>(pixels));
}

}  // namespace

std::shared_ptr<platform::Sprite> ProfilePictures::Male(int pixels) { return Draw(kMale, pixels); }
std::shared_ptr<platform::Sprite> ProfilePictures::Female(int pixels) { return Draw(kFemale, pixels); }

// Only the exact word "female" selects that portrait; other text, even empty, gives the male one.
// Each call paints afresh.
std::shared_ptr<platform::Sprite> ProfilePictures::ForProfile(const std::string& profile, int pixels) {
    return profile == "female" ? Female(pixels) : Male(pixels);
}
