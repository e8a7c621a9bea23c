#include "view/art/PieceArt.h"

#include "core/Piece.h"
#include "platform/render/Font.h"
#include "view/BoardView.h"
#include "view/art/CoverageMask.h"
#include "view/art/DrawnPieceArt.h"
#include "view/art/Raster.h"

#include <algorithm>
#include <cmath>

using platform::Color;

namespace {

// Proportions of the picture, so the set looks the same at any size.
constexpr float kKingHeight = 0.80f;     // the tallest piece's ink, of the picture's height
constexpr float kBaseline = 0.90f;       // where every piece stands, from the top
constexpr float kOutlineWidth = 0.018f;  // the outline round the shape
constexpr float kLineWeight = 0.005f;    // added to the glyph's own lines
constexpr float kShadowBlur = 0.025f;
constexpr float kShadowDrop = 0.02f;

constexpr Color kShadow{0.05f, 0.03f, 0.02f, 0.40f};
constexpr Color kWhiteTop{1.00f, 0.98f, 0.93f};
constexpr Color kWhiteBottom{0.84f, 0.79f, 0.70f};
constexpr Color kWhiteLines{0.13f, 0.10f, 0.08f};
constexpr Color kBlackTop{0.30f, 0.28f, 0.27f};
constexpr Color kBlackBottom{0.09f, 0.08f, 0.08f};
constexpr Color kBlackRim{0.90f, 0.86f, 0.78f};

// The glyphs run king, queen, rook, bishop, knight, pawn from U+2654 (white) and U+265A
// (black); the themes count pawn, rook, knight, bishop, queen, king.
constexpr int kGlyphOffset[] = {5, 2, 4, 3, 1, 0};
constexpr char32_t kWhiteKing = 0x2654;
constexpr char32_t kBlackKing = 0x265A;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The em size at which the king's ink is kKingHeight of the picture.
int EmPixelsFor(const platform::Font& font, int pixels) {
    constexpr int probe = 200;
    const platform::GlyphBox king = font.GetGlyphBox(kWhiteKing, probe);
    return std::max(1, static_cast<int>(std::lround(probe * kKingHeight * pixels / std::max(1, king.height()))));
}

Raster Paint(const platform::Font& font, int themeIndex, bool white, int pixels) {
    const int em = EmPixelsFor(font, pixels);
    const char32_t outlineGlyph = kWhiteKing + kGlyphOffset[themeIndex];
    const char32_t solidGlyph = kBlackKing + kGlyphOffset[themeIndex];
    const platform::GlyphBox box = font.GetGlyphBox(outlineGlyph, em);
    const int penX = (pixels - (box.x0 + box.x1)) / 2;
    const int baseline = static_cast<int>(std::lround(pixels * kBaseline));

    const CoverageMask lines = CoverageMask::FromGlyph(font, outlineGlyph, em, pixels, pixels, penX, baseline);
    const CoverageMask solid = CoverageMask::FromGlyph(font, solidGlyph, em, pixels, pixels, penX, baseline);
    const CoverageMask shape = lines.Filled().Union(solid.Filled());
    const CoverageMask outline = shape.Grown(std::max(1.0f, kOutlineWidth * pixels));

    // Top and bottom of the ink, for the fill's light-to-shade gradient.
    const float top = static_cast<float>(baseline - box.y1);
    const float height = std::max(1.0f, static_cast<float>(box.height()));
    auto gradient = [&](Color from, Color to) {
        return [=](int, int y) { return Mix(from, to, std::clamp((y - top) / height, 0.0f, 1.0f)); };
    };

    Raster picture(pixels, pixels);
    const int blur = std::max(1, static_cast<int>(std::lround(kShadowBlur * pixels)));
    const int drop = std::max(1, static_cast<int>(std::lround(kShadowDrop * pixels)));
    picture.Paint(outline.Blurred(blur).Shifted(0, drop), kShadow);
    if (white) {
        // The black glyph's open lines are the white piece's drawn ones: thinner than the
        // white glyph's own, so the body reads light.
        picture.Paint(outline, kWhiteLines);
        picture.Paint(shape, gradient(kWhiteTop, kWhiteBottom));
        picture.Paint(shape.Minus(solid).Grown(kLineWeight * pixels), kWhiteLines);
    } else {
        // The rim colour fills the whole shape first, so the black glyph's open lines show it.
        picture.Paint(outline, kBlackRim);
        picture.Paint(solid, gradient(kBlackTop, kBlackBottom));
    }
    return picture;
}

}  // namespace

std::shared_ptr<platform::Sprite> PieceArt::RasterisePiece(int piece, int pixels, float pixelsPerUnit) {
    const int index = PieceSprites::IndexOfType(Piece::PieceType(piece));
    if (index < 0) return nullptr;
    const bool white = Piece::Colour(piece) == Piece::White;
    return Paint(*platform::Font::Default(), index, white, pixels)
        .ToSprite(BoardView::PieceNameTag(piece), pixelsPerUnit);
}

std::shared_ptr<PieceTheme> PieceArt::Rasterise(choices::Settings::Pieces set, int pixels, float pixelsPerUnit) {
    if (set == choices::Settings::Pieces::Drawn) return DrawnPieceArt::Rasterise(pixels, pixelsPerUnit);
    return Rasterise(pixels, pixelsPerUnit);
}

std::shared_ptr<PieceTheme> PieceArt::Rasterise(int pixels, float pixelsPerUnit) {
    auto theme = std::make_shared<PieceTheme>();
    constexpr int kinds[] = {Piece::Pawn, Piece::Rook, Piece::Knight, Piece::Bishop, Piece::Queen, Piece::King};
    for (int i = 0; i < PieceSprites::count; ++i) {
        theme->whitePieces[i] = RasterisePiece(kinds[i] | Piece::White, pixels, pixelsPerUnit);
        theme->blackPieces[i] = RasterisePiece(kinds[i] | Piece::Black, pixels, pixelsPerUnit);
    }
    return theme;
}
