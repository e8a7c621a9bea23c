// The pictures our code draws: twelve pieces of either set named by their tags at the size
// asked, opaque in the middle and clear in the corners, black pieces darker than white ones, and
// the drawn set's six silhouettes apart from each other at 40 pixels; the marks; the two
// profile pictures under the names the HUD asks for.
#include "core/Piece.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "view/art/DrawnPieceArt.h"
#include "view/art/MarkArt.h"
#include "view/art/PieceArt.h"
#include "view/art/ProfilePictures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The share of the picture that is opaque, and of that the shares of light and dark pixels.
struct Ink {
    float covered = 0;
    float light = 0;
    float dark = 0;
};

Ink InkOf(const platform::Texture& t) {
    float opaque = 0, light = 0, dark = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const platform::Color c = t.GetPixel(x, y);
            if (c.a < 0.9f) continue;
            ++opaque;
            const float brightness = c.r + c.g + c.b;
            if (brightness > 2.1f) ++light;
            if (brightness < 0.9f) ++dark;
        }
    return {opaque / (t.width() * t.height()), light / opaque, dark / opaque};
}

TEST(Art, TwelvePiecesOfEitherSetNamedByTagAtTheSizeAsked) {
    using Pieces = choices::Settings::Pieces;
    for (const Pieces set : {Pieces::Classic, Pieces::Drawn})
        for (const int pixels : {40, 72, 108}) {
            SCOPED_TRACE(choices::Settings::Name(set) + ", " + std::to_string(pixels) + " px");
            const auto theme = PieceArt::Rasterise(set, pixels, pixels * 0.3f);
            for (int i = 0; i < PieceSprites::count; ++i) {
                for (const bool white : {true, false}) {
                    const auto& sprite = (white ? theme->whitePieces : theme->blackPieces)[i];
                    ASSERT_TRUE(sprite);
                    const std::string tag = std::to_string(i) + (white ? "_W" : "_B");
                    EXPECT_EQ(sprite->name, tag);
                    const platform::Texture& t = *sprite->texture();
                    EXPECT_EQ(t.width(), pixels) << tag;
                    EXPECT_EQ(t.height(), pixels) << tag;
                    EXPECT_NEAR(sprite->worldSize().x, 1 / 0.3f, 1e-4f) << tag;
                    EXPECT_LT(t.GetPixel(0, t.height() - 1).a, 0.01f) << tag << ": a clear corner";
                    const Ink ink = InkOf(t);
                    EXPECT_GT(ink.covered, 0.12f) << tag << ": the piece fills part of its square";
                    EXPECT_LT(ink.covered, 0.70f) << tag;
                    // A light body in dark lines, or a dark body in light ones.
                    if (white) {
                        EXPECT_GT(ink.light, ink.dark) << tag;
                    } else {
                        EXPECT_GT(ink.dark, ink.light) << tag;
                    }
                }
            }
        }
    EXPECT_EQ(PieceArt::RasterisePiece(Piece::None, 32, 10), nullptr);
    EXPECT_EQ(DrawnPieceArt::RasterisePiece(Piece::None, 32, 10), nullptr);
}

// What a player tells the pieces apart by at a glance: their outlines. At 40 pixels each pair of
// the drawn set differs in a good part of the picture, the king stands tallest and the pawn
// lowest, and only the knight is not the same turned left to right.
TEST(Art, TheDrawnSetsSilhouettesStandApartAt40Pixels) {
    constexpr int kPixels = 40;
    const auto theme = DrawnPieceArt::Rasterise(kPixels, kPixels);
    std::vector<std::vector<bool>> shapes;
    std::vector<int> tops;
    for (int i = 0; i < PieceSprites::count; ++i) {
        const platform::Texture& t = *theme->whitePieces[i]->texture();
        std::vector<bool> shape;
        int top = 0;
        for (int y = 0; y < kPixels; ++y)
            for (int x = 0; x < kPixels; ++x) {
                const bool inked = t.GetPixel(x, y).a > 0.5f;
                shape.push_back(inked);
                if (inked) top = std::max(top, y);  // rows count from the bottom
            }
        shapes.push_back(shape);
        tops.push_back(top);
    }
    const char* names[] = {"pawn", "rook", "knight", "bishop", "queen", "king"};
    for (int a = 0; a < PieceSprites::count; ++a) {
        for (int b = a + 1; b < PieceSprites::count; ++b) {
            int differ = 0;
            for (std::size_t p = 0; p < shapes[a].size(); ++p) differ += shapes[a][p] != shapes[b][p];
            EXPECT_GT(differ, kPixels * kPixels / 20) << names[a] << " and " << names[b] << " look alike";
        }
        int unlike = 0;
        for (int y = 0; y < kPixels; ++y)
            for (int x = 0; x < kPixels / 2; ++x)
                unlike += shapes[a][y * kPixels + x] != shapes[a][y * kPixels + kPixels - 1 - x];
        if (a == 2) {
            EXPECT_GT(unlike, kPixels * kPixels / 40) << "the knight faces one way";
        } else {
            EXPECT_LT(unlike, kPixels * 3) << names[a] << " is not even";
        }
    }
    EXPECT_EQ(*std::max_element(tops.begin(), tops.end()), tops[5]) << "the king is the tallest";
    EXPECT_EQ(*std::min_element(tops.begin(), tops.end()), tops[0]) << "the pawn is the lowest";
}

TEST(Art, MarksAreOneSquareWide) {
    for (const auto& sprite : {MarkArt::LegalDot(), MarkArt::CaptureRing(), MarkArt::SquareTint()}) {
        EXPECT_NEAR(sprite->worldSize().x, 1, 1e-5f) << sprite->name;
        EXPECT_NEAR(sprite->worldSize().y, 1, 1e-5f) << sprite->name;
    }
    const auto dotSprite = MarkArt::LegalDot(), ringSprite = MarkArt::CaptureRing();
    const platform::Texture& dot = *dotSprite->texture();
    const platform::Texture& ring = *ringSprite->texture();
    const int mid = MarkArt::pixels / 2, edge = static_cast<int>(MarkArt::pixels * 0.06f);
    EXPECT_GT(dot.GetPixel(mid, mid).a, 0.99f) << "a dot in the middle";
    EXPECT_LT(dot.GetPixel(edge, mid).a, 0.01f);
    EXPECT_LT(ring.GetPixel(mid, mid).a, 0.01f) << "a ring leaves the middle to the piece";
    EXPECT_GT(ring.GetPixel(edge, mid).a, 0.99f) << "and runs near the edge";
}

TEST(Art, ProfilePicturesCarryTheNamesTheHudAsksFor) {
    const std::pair<const char*, const char*> cases[] = {{"male", "male"}, {"female", "girl"}, {"", "male"}};
    for (const auto& [profile, name] : cases) {
        const auto sprite = ProfilePictures::ForProfile(profile, 96);
        EXPECT_EQ(sprite->name, name) << profile;
        EXPECT_EQ(sprite->texture()->width(), 96);
        EXPECT_GT(sprite->texture()->GetPixel(48, 48).a, 0.99f) << "a round badge";
        EXPECT_LT(sprite->texture()->GetPixel(1, 1).a, 0.01f) << "with clear corners";
    }
    // The two are different pictures.
    const auto male = ProfilePictures::Male(64), female = ProfilePictures::Female(64);
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (male->texture()->GetPixel(x, y) != female->texture()->GetPixel(x, y)) ++differing;
    EXPECT_GT(differing, 400);
}

}  // namespace
