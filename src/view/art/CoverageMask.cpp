/*
 * Shapes are held as one float of coverage per pixel, row by row from the top. A mask starts from
 * a glyph or a distance function, and the other operations each return a new mask and leave their
 * source unchanged, so they can be chained. Results keep the source's size, so anything grown,
 * blurred or shifted past the border is cut off there.
 */
#include "view/art/CoverageMask.h"

#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

// Every pixel starts at 0, so FromGlyph only has to write the pixels its glyph touches.
CoverageMask::CoverageMask(int width, int height)
    : width_(width), height_(height), cover_(static_cast<std::size_t>(width) * height, 0.0f) {}

float CoverageMask::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return cover_[static_cast<std::size_t>(y) * width_ + x];
}

CoverageMask CoverageMask::FromGlyph(const platform::Font& font, char32_t codepoint, int emPixels, int width,
                                     int height, int penX, int baselineY) {
    CoverageMask mask(width, height);
    const platform::GlyphBitmap glyph = font.RasterizeGlyph(codepoint, emPixels);
    const int left = penX + glyph.box.x0;
    // Mask rows count downwards, so the glyph's top is subtracted: a baseline at row 50 and a box
    // top of 30 start the glyph at row 20. Parts outside the mask are skipped below because At
    // does no bounds check.
    const int top = baselineY - glyph.box.y1;  // the box counts y up from the baseline
    for (int y = 0; y < glyph.box.height(); ++y) {
        for (int x = 0; x < glyph.box.width(); ++x) {
            const int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= width || py >= height) continue;
            mask.At(px, py) = glyph.alpha[static_cast<std::size_t>(y) * glyph.box.width() + x] / 255.0f;
        }
    }
    return mask;
}

CoverageMask CoverageMask::FromDistance(int width, int height, const std::function<float(float, float)>& distance) {
    CoverageMask mask(width, height);
    // An edge running through a pixel's centre gives 0.5. Half a pixel inside gives 1 and half a
    // pixel outside gives 0, so a distance of -0.2 yields 0.7.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) mask.At(x, y) = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
    return mask;
}

CoverageMask CoverageMask::Filled() const {
    // Flood the outside from the border through pixels less than half covered.
    std::vector<bool> outside(cover_.size(), false);
    std::deque<std::pair<int, int>> open;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
        // Marking a pixel when it is queued, not when it is taken out, means each one enters the
        // queue at most once.
        if (outside[i] || cover_[i] >= 0.5f) return;
        outside[i] = true;
        open.emplace_back(x, y);
    };
    for (int x = 0; x < width_; ++x) visit(x, 0), visit(x, height_ - 1);
    for (int y = 0; y < height_; ++y) visit(0, y), visit(width_ - 1, y);
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop_front();
        // Only the four side neighbours are followed, so the flood cannot slip through a diagonal
        // gap in an outline.
        visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
    }
    CoverageMask filled = *this;
    // Outside pixels keep their faint coverage, which preserves the outer half of the soft edge;
    // all the rest become fully covered.
    for (std::size_t i = 0; i < cover_.size(); ++i)
        if (!outside[i]) filled.cover_[i] = 1;
    return filled;
}

CoverageMask CoverageMask::Grown(float radius) const {
    // A neighbour's coverage reaches a pixel in full within the radius and fades out over the
    // pixel beyond it: the kernel holds that fade for each offset it reaches.
    struct Tap {
        int dx, dy;
        float weight;
    };
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    std::vector<Tap> kernel;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // For radius 2, offsets up to 2 pixels away weigh 1, the offset (2, 1) at 2.24 weighs
            // 0.76, and those at 3 weigh 0 and are dropped. Radius 0 leaves just the pixel itself.
            const float fade = std::clamp(radius + 1 - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (fade > 0) kernel.push_back({dx, dy, fade});
        }
    CoverageMask grown(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float best = 0;
            for (const Tap& tap : kernel) {
                const int nx = x + tap.dx, ny = y + tap.dy;
                if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                // The strongest neighbour wins rather than the sum, so overlapping contributions
                // cannot push coverage above that of the source. Once it reaches 1 nothing can
                // raise it, hence the early exit.
                best = std::max(best, cover_[static_cast<std::size_t>(ny) * width_ + nx] * tap.weight);
                if (best >= 1) break;
            }
            grown.At(x, y) = best;
        }
    }
    return grown;
}

CoverageMask CoverageMask::Blurred(int radius) const {
    if (radius <= 0) return *this;
    // Running sums along rows, then along columns; pixels beyond the edge count as empty.
    auto boxPass = [radius](const std::vector<float>& in, std::vector<float>& out, int length, int lines,
                            std::size_t step, std::size_t lineStep) {
        // The divisor is the full window even at the border, so a shape touching the edge fades
        // there too.
        const float span = 2.0f * radius + 1;
        for (int line = 0; line < lines; ++line) {
            const std::size_t base = line * lineStep;
            auto at = [&](int i) { return i < 0 || i >= length ? 0.0f : in[base + i * step]; };
            float sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += at(i);
            for (int i = 0; i < length; ++i) {
                out[base + i * step] = sum / span;
                // Sliding the window adds the entering pixel and drops the leaving one, so the
                // cost per pixel does not depend on the radius. The old input values are still
                // needed here, which is why `in` and `out` must be different buffers.
                sum += at(i + radius + 1) - at(i - radius);
            }
        }
    };
    CoverageMask a = *this;
    std::vector<float> scratch(cover_.size());
    const std::size_t w = static_cast<std::size_t>(width_);
    for (int pass = 0; pass < 2; ++pass) {
        // The strides swap between the two calls: rows step by 1 and columns by the width. With
        // radius 1, a single full pixel becomes 1/9, 2/9, 3/9, 2/9, 1/9 along each axis after both
        // rounds.
        boxPass(a.cover_, scratch, width_, height_, 1, w);
        boxPass(scratch, a.cover_, height_, width_, w, 1);
    }
    // Rounding in the running sums can leave values slightly outside 0 to 1.
    for (float& c : a.cover_) c = std::clamp(c, 0.0f, 1.0f);
    return a;
}

CoverageMask CoverageMask::Shifted(int dx, int dy) const {
    CoverageMask shifted(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) shifted.At(x, y) = Get(x - dx, y - dy);
    return shifted;
}

CoverageMask CoverageMask::Union(const CoverageMask& other) const {
    CoverageMask out = *this;
    for (std::size_t i = 0; i < cover_.size(); ++i) out.cover_[i] = std::max(cover_[i], other.cover_[i]);
    return out;
}

CoverageMask CoverageMask::Minus(const CoverageMask& other) const {
    CoverageMask out = *this;
    // Scaling by the uncovered share keeps edges soft: 0.8 minus 0.5 leaves 0.4. As in Union,
    // `other` is indexed by this mask's pixel count, so it must be the same size.
    for (std::size_t i = 0; i < cover_.size(); ++i) out.cover_[i] = cover_[i] * (1 - other.cover_[i]);
    return out;
}
