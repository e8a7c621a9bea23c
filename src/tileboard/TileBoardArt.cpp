// Pictures keep the colour of their shape in fully transparent pixels too, so filtering at the
// edges never mixes in black.
#include "tileboard/TileBoardArt.h"

#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tileboard {

namespace {
using platform::Color;
using platform::Sprite;
using platform::Texture;

constexpr int kMarkPixels = 96;

float Smooth(float edge, float distance, float softness) {
    return std::clamp((edge - distance) / softness + 0.5f, 0.0f, 1.0f);
}

// A picture of `pixels` square from a coverage function of the point's distance from the centre
// (in units of the picture's width).
std::shared_ptr<Sprite> Radial(Color color, const std::function<float(float)>& coverage) {
    auto texture = std::make_shared<Texture>(kMarkPixels, kMarkPixels, color.WithAlpha(0));
    for (int y = 0; y < kMarkPixels; ++y) {
        for (int x = 0; x < kMarkPixels; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kMarkPixels - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / kMarkPixels - 0.5f;
            texture->SetPixel(x, y, color.WithAlpha(color.a * coverage(std::sqrt(dx * dx + dy * dy))));
        }
    }
    return Sprite::Create(texture, static_cast<float>(kMarkPixels));
}

// Coverage 0..1 of a square picture, rows from the top.
struct Coverage {
    int size;
    std::vector<float> alpha;
    explicit Coverage(int pixels) : size(pixels), alpha(static_cast<std::size_t>(pixels * pixels), 0.0f) {}

    // Adds a glyph with its box's top-left at (left, top), keeping the larger coverage.
    void Stamp(const platform::GlyphBitmap& glyph, int left, int top) {
        const int w = glyph.box.width(), h = glyph.box.height();
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column) {
                const int x = left + column, y = top + row;
                if (x < 0 || y < 0 || x >= size || y >= size) continue;
                float& a = alpha[static_cast<std::size_t>(y * size + x)];
                a = std::max(a, glyph.alpha[static_cast<std::size_t>(row * w + column)] / 255.0f);
            }
    }
    float At(int x, int yFromTop) const { return alpha[static_cast<std::size_t>(yFromTop * size + x)]; }
};

// `over` laid on `under`, each a colour with its coverage, as a texture (rows from the bottom).
std::shared_ptr<Texture> Compose(const Coverage& under, Color underColor, const Coverage& over, Color overColor) {
    auto texture = std::make_shared<Texture>(under.size, under.size, underColor.WithAlpha(0));
    for (int yFromTop = 0; yFromTop < under.size; ++yFromTop)
        for (int x = 0; x < under.size; ++x) {
            const float a = over.At(x, yFromTop), b = under.At(x, yFromTop);
            const float outA = a + b * (1 - a);
            if (outA <= 0) continue;
            auto mix = [&](float top, float bottom) { return (top * a + bottom * b * (1 - a)) / outA; };
            texture->SetPixel(x, under.size - 1 - yFromTop,
                              {mix(overColor.r, underColor.r), mix(overColor.g, underColor.g),
                               mix(overColor.b, underColor.b), outA});
        }
    return texture;
}

// The solid chess glyphs run king, queen, rook, bishop, knight, pawn from U+265A.
int GlyphOffset(PieceType kind) {
    switch (kind) {
        case PieceType::KING: return 0;
        case PieceType::QUEEN: return 1;
        case PieceType::ROOK: return 2;
        case PieceType::BISHOP: return 3;
        case PieceType::KNIGHT: return 4;
        case PieceType::PAWN:
        case PieceType::NONE: break;
    }
    return 5;
}
}  // namespace

std::shared_ptr<Sprite> TileBoardArt::Square() { return Sprite::Create(Texture::White(), 1); }

std::shared_ptr<Sprite> TileBoardArt::Disc(float radius, Color color) {
    const float softness = 1.5f / kMarkPixels;
    return Radial(color, [=](float d) { return Smooth(radius, d, softness); });
}

std::shared_ptr<Sprite> TileBoardArt::Ring(float inner, float outer, Color color) {
    const float softness = 1.5f / kMarkPixels;
    return Radial(color, [=](float d) { return std::min(Smooth(outer, d, softness), 1 - Smooth(inner, d, softness)); });
}

std::shared_ptr<Sprite> TileBoardArt::Letter(char32_t character, float height, Color color, int pixelsPerUnit) {
    const platform::Font& font = *platform::Font::Default();
    const int pixelSize = std::max(8, static_cast<int>(std::lround(height * static_cast<float>(pixelsPerUnit) * 1.35f)));
    const platform::GlyphBitmap glyph = font.RasterizeGlyph(character, pixelSize);
    Coverage ink(std::max(glyph.box.width(), glyph.box.height()) + 4);
    ink.Stamp(glyph, (ink.size - glyph.box.width()) / 2, (ink.size - glyph.box.height()) / 2);
    return Sprite::Create(Compose(Coverage(ink.size), color, ink, color), static_cast<float>(pixelsPerUnit));
}

std::shared_ptr<Sprite> TileBoardArt::Piece(PieceType kind, PlayerTeam team, int pixels) {
    const platform::Font& font = *platform::Font::Default();
    const bool white = team != PlayerTeam::BLACK;
    const platform::GlyphBitmap glyph = font.RasterizeGlyph(static_cast<char32_t>(0x265A + GlyphOffset(kind)), pixels * 80 / 100);
    const int left = (pixels - glyph.box.width()) / 2, top = (pixels - glyph.box.height()) / 2;
    // The body is the solid glyph; the rim is the same glyph widened, and shows through the
    // body's inner lines too.
    Coverage body(pixels), rim(pixels);
    body.Stamp(glyph, left, top);
    const float radius = static_cast<float>(pixels) * 0.028f;
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kSteps;
        rim.Stamp(glyph, left + static_cast<int>(std::lround(radius * std::cos(angle))),
                  top + static_cast<int>(std::lround(radius * std::sin(angle))));
    }
    rim.Stamp(glyph, left, top);
    const Color fill = white ? Color::FromBytes(250, 246, 236) : Color::FromBytes(46, 42, 40);
    const Color edge = white ? Color::FromBytes(46, 40, 36) : Color::FromBytes(214, 206, 196);
    return Sprite::Create(Compose(rim, edge, body, fill), static_cast<float>(pixels));
}

}  // namespace tileboard
