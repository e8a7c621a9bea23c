#include "view/art/Board3DArt.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "view/art/BackgroundArt.h"
#include "view/art/FrameArt.h"
#include "view/art/Raster.h"
#include "view/art/ValueNoise.h"

#include <algorithm>
#include <cmath>

using platform::Color;

namespace {

constexpr int kTilePixels = 128;
constexpr float kBevelBrightness = 0.74f;
constexpr int kShadowPixels = 64;
constexpr int kFloorPixels = 384;
constexpr float kBoardShadowDarkness = 0.55f;
constexpr Color kFloorCentre{0.22f, 0.29f, 0.27f};

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Color Grey(float v, float a = 1) { return {v, v, v, a}; }

// Lays `letter` (rows from the bottom, straight alpha) on `frame` with its centre at pixel
// (cx, cy); turned half round when `turned`.
void Inlay(platform::Texture& frame, const platform::Texture& letter, int cx, int cy, bool turned) {
    const int w = letter.width(), h = letter.height();
    for (int ly = 0; ly < h; ++ly) {
        for (int lx = 0; lx < w; ++lx) {
            const Color ink = letter.GetPixel(lx, ly);
            if (ink.a <= 0) continue;
            const int x = cx - w / 2 + (turned ? w - 1 - lx : lx);
            const int y = cy - h / 2 + (turned ? h - 1 - ly : ly);
            if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) continue;
            const Color wood = frame.GetPixel(x, y);
            const float a = ink.a;
            frame.SetPixel(
                x, y, {wood.r + (ink.r - wood.r) * a, wood.g + (ink.g - wood.g) * a, wood.b + (ink.b - wood.b) * a, 1});
        }
    }
}

}  // namespace

// The flat is a near white with a faint grain, so the tile's colour shows through; the bevel
// round it is drawn a shade darker, an edge that reads from either side of the board (the
// light turns with the camera).
std::shared_ptr<platform::Texture> Board3DArt::Tile() {
    const ValueNoise noise(5381u);
    Raster picture(kTilePixels, kTilePixels);
    picture.Fill([&noise](int x, int y) {
        const float u = (x + 0.5f) / kTilePixels, v = 1 - (y + 0.5f) / kTilePixels;  // v up, +z
        const float grain = noise.Fractal(u * 3.0f, v * 18.0f, 3);
        float value = tileFaceBrightness * (0.965f + 0.07f * grain);
        const float edge = std::min({u, 1 - u, v, 1 - v});
        if (edge < tileBevel)
            value = value + (kBevelBrightness - value) * SmoothStep(tileBevel, tileBevel * 0.6f, edge);
        return Grey(value);
    });
    return picture.ToTexture("tile");
}

std::shared_ptr<platform::Texture> Board3DArt::FrameTop(float frameWidth, float letterHeight, int pixelsPerUnit,
                                                        bool coordinates) {
    std::shared_ptr<platform::Texture> frame = FrameArt::Wood(frameWidth, pixelsPerUnit);
    frame->name = "frame top";
    if (!coordinates) return frame;
    const float half = 4 + frameWidth;
    const auto pixel = [&](float fromCentre) {
        return static_cast<int>(std::lround((fromCentre + half) / (2 * half) * static_cast<float>(frame->width())));
    };
    const float edge = 4 + frameWidth / 2;  // the middle of the frame's band, from the centre
    for (int i = 0; i < 8; ++i) {
        const float along = static_cast<float>(i) - 3.5f;
        const auto file = FrameArt::Letter(static_cast<char>('a' + i), letterHeight, static_cast<float>(pixelsPerUnit));
        const auto rank = FrameArt::Letter(static_cast<char>('1' + i), letterHeight, static_cast<float>(pixelsPerUnit));
        // Files along white's edge and, turned, along black's; ranks on white's left and,
        // turned, on black's left.
        Inlay(*frame, *file->texture(), pixel(along), pixel(-edge), false);
        Inlay(*frame, *file->texture(), pixel(along), pixel(edge), true);
        Inlay(*frame, *rank->texture(), pixel(-edge), pixel(along), false);
        Inlay(*frame, *rank->texture(), pixel(edge), pixel(along), true);
    }
    frame->Apply();
    return frame;
}

std::shared_ptr<platform::Texture> Board3DArt::ShadowDisc() {
    Raster picture(kShadowPixels, kShadowPixels);
    picture.Fill([](int x, int y) {
        const float u = (x + 0.5f) / kShadowPixels * 2 - 1, v = (y + 0.5f) / kShadowPixels * 2 - 1;
        const float r = std::sqrt(u * u + v * v);
        // Dark under the foot, fading out well beyond it.
        const float a = 0.62f * (1 - SmoothStep(0.45f, 1.0f, r));
        return Color(0, 0, 0, a * a);
    });
    return picture.ToTexture("contact shadow");
}

std::shared_ptr<platform::Texture> Board3DArt::Floor(float radius, float boardHalf, float blur) {
    const ValueNoise noise(7919u);
    const Color edge = RoomColour();
    Raster picture(kFloorPixels, kFloorPixels);
    picture.Fill([&](int x, int y) {
        const float u = (x + 0.5f) / kFloorPixels * 2 - 1, v = (y + 0.5f) / kFloorPixels * 2 - 1;
        const float r = std::sqrt(u * u + v * v);
        const float t = SmoothStep(0.08f, 0.95f, r);
        const float cloud = 0.9f + 0.2f * noise.Fractal(u * 9.0f, v * 9.0f, 4);
        // The board's shadow: darkest under it, soft at its edge.
        const float fromBoard = std::max(std::abs(u), std::abs(v)) * radius - boardHalf;
        const float shade = 1 - kBoardShadowDarkness * (1 - SmoothStep(-blur, blur, fromBoard));
        const float k = (1 + (cloud - 1) * (1 - t)) * shade;
        return Color((kFloorCentre.r + (edge.r - kFloorCentre.r) * t) * k,
                     (kFloorCentre.g + (edge.g - kFloorCentre.g) * t) * k,
                     (kFloorCentre.b + (edge.b - kFloorCentre.b) * t) * k, 1);
    });
    return picture.ToTexture("floor");
}

Color Board3DArt::RoomColour() { return BackgroundArt::EdgeColour(); }
