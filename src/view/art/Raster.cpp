/*
 * Composites colours through coverage masks into a float RGBA buffer, then converts it to an 8-bit
 * texture or sprite. Paint() blends over what is there, so call order is layer order, while Fill()
 * overwrites. Export works on a bled copy, so the picture itself is unchanged and can be painted
 * further.
 */
#include "view/art/Raster.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using platform::Color;

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Color::Clear()) {}

void Raster::Paint(const CoverageMask& mask, Color colour) {
    Paint(mask, [colour](int, int) { return colour; });
}

// Source-over blending with straight alpha: colours are weighted by alpha, then divided by the
// resulting alpha. Half-covered white over a clear pixel stays pure white at alpha 0.5; over
// opaque black it becomes 0.5 grey at alpha 1.
void Raster::Paint(const CoverageMask& mask, const std::function<Color(int, int)>& colourAt) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float cover = mask.Get(x, y);
            if (cover <= 0) continue;
            const Color source = colourAt(x, y);
            const float a = source.a * cover;
            Color& d = pixels_[static_cast<std::size_t>(y) * width_ + x];
            const float outA = a + d.a * (1 - a);
            // Guards the division in blend when both source and destination are transparent.
            if (outA <= 0) continue;
            auto blend = [&](float s, float dst) { return (s * a + dst * d.a * (1 - a)) / outA; };
            d = Color(blend(source.r, d.r), blend(source.g, d.g), blend(source.b, d.b), outA);
        }
    }
}

// Replaces alpha as well as colour, so earlier painting is lost.
void Raster::Fill(const std::function<Color(int, int)>& colourAt) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) pixels_[static_cast<std::size_t>(y) * width_ + x] = colourAt(x, y);
}

std::vector<Color> Raster::Bled() const {
    // Colour spreads outwards into transparent pixels, two pixels deep; an opaque picture
    // has nothing to spread into.
    std::vector<Color> bled = pixels_;
    if (std::none_of(bled.begin(), bled.end(), [](const Color& c) { return c.a <= 0; })) return bled;
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass reads bled and writes next; in place, fresh colour would run along the scan
        // direction and spread further than one pixel.
        std::vector<Color> next = bled;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                Color& out = next[static_cast<std::size_t>(y) * width_ + x];
                if (out.a > 0) continue;
                float r = 0, g = 0, b = 0, weight = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        const Color& n = bled[static_cast<std::size_t>(ny) * width_ + nx];
                        if (n.a <= 0) continue;
                        // A plain average: a faint neighbour counts as much as an opaque one.
                        r += n.r, g += n.g, b += n.b, weight += 1;
                    }
                // A tiny alpha marks the pixel as bled for the next pass; it stays invisible.
                if (weight > 0) out = Color(r / weight, g / weight, b / weight, 1e-6f);
            }
        }
        bled = std::move(next);
    }
    return bled;
}

std::shared_ptr<platform::Texture> Raster::ToTexture(const std::string& name) const {
    const std::vector<Color> bled = Bled();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
    // Adding 0.5 rounds to nearest, so 0.5 becomes 128. The bled pixels' alpha of 1e-6 becomes 0,
    // leaving just their colour.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    for (int y = 0; y < height_; ++y) {
        const Color* row = &bled[static_cast<std::size_t>(y) * width_];
        // Picture row 0 lands in the texture's last row.
        std::uint8_t* p = &rgba[static_cast<std::size_t>(height_ - 1 - y) * width_ * 4];
        for (int x = 0; x < width_; ++x, p += 4) {
            p[0] = byte(row[x].r), p[1] = byte(row[x].g), p[2] = byte(row[x].b), p[3] = byte(row[x].a);
        }
    }
    auto texture = std::make_shared<platform::Texture>(width_, height_);
    texture->SetPixels(std::move(rgba));
    texture->name = name;
    return texture;
}

std::shared_ptr<platform::Sprite> Raster::ToSprite(const std::string& name, float pixelsPerUnit) const {
    auto sprite = platform::Sprite::Create(ToTexture(name), pixelsPerUnit);
    sprite->name = name;
    return sprite;
}
