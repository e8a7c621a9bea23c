#include "view/art/FrameArt.h"

#include "platform/Math.h"
#include "platform/render/Font.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "view/art/CoverageMask.h"
#include "view/art/Raster.h"
#include "view/art/ValueNoise.h"

#include <algorithm>
#include <cmath>
#include <string>

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kBoardHalf = 4;
constexpr Color kWoodLight{0.55f, 0.36f, 0.21f};
constexpr Color kWoodDark{0.32f, 0.19f, 0.10f};
constexpr Color kLetter{0.95f, 0.89f, 0.77f, 0.92f};
constexpr const char* kLetterFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The wood at (u, v), units from the board's centre, y up.
Color WoodAt(const ValueNoise& noise, float u, float v, float half) {
    // Each side is its own board with the grain along it, meeting the next at a mitre.
    const bool upright = std::abs(u) > std::abs(v);
    const int side = upright ? (u > 0 ? 1 : 3) : (v > 0 ? 0 : 2);
    const float along = upright ? v : u;
    const float across = upright ? std::abs(u) : std::abs(v);

    const float figure = noise.Fractal(along * 0.35f + side * 13.7f, across * 5.0f + side * 3.1f, 3);
    const float rings = std::fmod(across * 4.0f + figure * 5.0f, 1.0f);
    const float fibres = noise.At(along * 6.0f + side * 5.0f, across * 24.0f);
    Color wood = Mix(kWoodLight, kWoodDark, std::pow(rings, 2.2f) * 0.55f + fibres * 0.35f);

    // Light falls from above: the whole frame a little lighter at the top.
    wood = Scale(wood, 1.0f + 0.06f * v / half);
    const float fromOuter = half - std::max(std::abs(u), std::abs(v));
    const float fromInner = std::max(std::abs(u), std::abs(v)) - kBoardHalf;
    // A rounded outer edge catches the light; a groove runs where the squares begin.
    wood = Scale(wood, 1.0f + 0.22f * (1 - SmoothStep(0.0f, 0.07f, fromOuter)) -
                           0.35f * (1 - SmoothStep(0.0f, 0.012f, fromOuter)));
    wood = Scale(wood, 0.55f + 0.45f * SmoothStep(0.0f, 0.035f, fromInner) +
                           0.12f * (SmoothStep(0.03f, 0.045f, fromInner) - SmoothStep(0.05f, 0.08f, fromInner)));
    // The mitre joint: a fine dark line along each corner's diagonal.
    const float mitre = std::abs(std::abs(u) - std::abs(v)) / std::sqrt(2.0f);
    return Scale(wood, 0.72f + 0.28f * SmoothStep(0.0f, 0.018f, mitre));
}

}  // namespace

std::shared_ptr<platform::Texture> FrameArt::Wood(float frameWidth, int pixelsPerUnit) {
    const float half = kBoardHalf + frameWidth;
    const int size = static_cast<int>(std::ceil(2 * half * pixelsPerUnit));
    const ValueNoise noise(20240611u);
    Raster picture(size, size);
    picture.Fill([&](int x, int y) {
        const float u = (x + 0.5f) / size * 2 * half - half;
        const float v = half - (y + 0.5f) / size * 2 * half;
        // Under the squares nothing shows: one flat colour is enough.
        if (std::max(std::abs(u), std::abs(v)) < kBoardHalf - 0.05f) return kWoodDark;
        return WoodAt(noise, u, v, half);
    });
    return picture.ToTexture("wooden frame");
}

std::shared_ptr<platform::Mesh> FrameArt::Ring(float frameWidth) {
    const float outer = kBoardHalf + frameWidth;
    // The inner edge tucks just under the squares, so no gap shows between them.
    const float inner = kBoardHalf - 0.01f;
    const Vector2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};  // clockwise seen from -z
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    for (const float half : {outer, inner}) {
        for (const Vector2 c : corners) {
            vertices.emplace_back(c.x * half, c.y * half, 0);
            uv.emplace_back((c.x * half + outer) / (2 * outer), (c.y * half + outer) / (2 * outer));
        }
    }
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 0; i < 4; ++i) {
        const std::uint32_t next = (i + 1) % 4;
        // Outer i, outer next, inner next, inner i: clockwise like the corners.
        triangles.insert(triangles.end(), {i, next, 4 + next, i, 4 + next, 4 + i});
    }
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = "frame ring";
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<platform::Sprite> FrameArt::Letter(char letter, float height, float pixelsPerUnit) {
    static const std::shared_ptr<platform::Font> font = platform::Font::Load(kLetterFont);
    const int box = std::max(4, static_cast<int>(std::lround(height * pixelsPerUnit)));
    const int em = std::max(4, static_cast<int>(std::lround(box * 0.78f)));
    const platform::GlyphBox ink = font->GetGlyphBox(static_cast<char32_t>(letter), em);
    const int penX = (box - (ink.x0 + ink.x1)) / 2;
    // Letters share one baseline, set so that an "x" (or a "0" for the digits) sits in the
    // middle: ascenders and descenders then reach out of line as in print.
    const bool digit = letter >= '0' && letter <= '9';
    const platform::GlyphBox body = font->GetGlyphBox(digit ? U'0' : U'x', em);
    const int baseline = (box + body.y1 + body.y0) / 2;
    Raster picture(box, box);
    picture.Paint(CoverageMask::FromGlyph(*font, static_cast<char32_t>(letter), em, box, box, penX, baseline), kLetter);
    return picture.ToSprite(std::string(1, letter), static_cast<float>(box) / height);
}
