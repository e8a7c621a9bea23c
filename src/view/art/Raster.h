// A picture being painted: RGBA with straight alpha, rows from the top. Colours are laid
// through coverage masks one over the other, and the result becomes a texture or a sprite.
#pragma once

#include "platform/Math.h"
#include "view/art/CoverageMask.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Sprite;
class Texture;
}  // namespace platform

class Raster {
public:
    // Fully transparent.
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    platform::Color Get(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // `colour` laid over the picture where the mask covers it (a mask of the picture's size).
    void Paint(const CoverageMask& mask, platform::Color colour);
    // The same with a colour for each pixel.
    void Paint(const CoverageMask& mask, const std::function<platform::Color(int x, int y)>& colourAt);
    // Every pixel set from a function (opaque backgrounds).
    void Fill(const std::function<platform::Color(int x, int y)>& colourAt);

    // Rows turned to the texture's bottom-up order; transparent pixels take the colour of a
    // painted neighbour, so smooth sampling does not darken the edges.
    std::shared_ptr<platform::Texture> ToTexture(const std::string& name) const;
    // The whole picture as a sprite named `name`, `pixelsPerUnit` pixels to a world unit.
    std::shared_ptr<platform::Sprite> ToSprite(const std::string& name, float pixelsPerUnit) const;

private:
    std::vector<platform::Color> Bled() const;

    int width_;
    int height_;
    std::vector<platform::Color> pixels_;
};
