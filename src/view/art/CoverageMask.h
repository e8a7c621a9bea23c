// How much of each pixel a shape covers, 0 to 1, rows from the top: the stencil every picture
// of the board is painted through. Made from a font glyph or from a distance function, and
// grown, blurred, shifted and combined like layers in a paint program.
#pragma once

#include <functional>
#include <vector>

namespace platform {
class Font;
}

class CoverageMask {
public:
    CoverageMask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // 0 outside the mask.
    float Get(int x, int y) const;
    float& At(int x, int y) { return cover_[static_cast<std::size_t>(y) * width_ + x]; }

    // A glyph rasterised at `emPixels`, its pen on the baseline at (penX, baselineY).
    static CoverageMask FromGlyph(const platform::Font& font, char32_t codepoint, int emPixels, int width, int height,
                                  int penX, int baselineY);
    // A shape given by its signed distance in pixels (negative inside), read at pixel centres;
    // the edge is smoothed over one pixel.
    static CoverageMask FromDistance(int width, int height, const std::function<float(float x, float y)>& distance);

    // The shape with its enclosed holes filled: every pixel that the outside cannot reach
    // without crossing half-covered pixels counts as covered.
    CoverageMask Filled() const;
    // Grown by `radius` pixels in every direction, with a soft edge.
    CoverageMask Grown(float radius) const;
    // Softened by a box blur of `radius` pixels, twice (close to a Gaussian).
    CoverageMask Blurred(int radius) const;
    CoverageMask Shifted(int dx, int dy) const;
    // Covered by either; covered by this and not by `other` (masks of the same size).
    CoverageMask Union(const CoverageMask& other) const;
    CoverageMask Minus(const CoverageMask& other) const;

private:
    int width_;
    int height_;
    std::vector<float> cover_;
};
