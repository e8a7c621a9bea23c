// Textures in CPU memory. stb_image's implementation is compiled here, once.
#include "platform/render/Texture.h"

#include "platform/render/detail/ResourceId.h"

#include <algorithm>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO_WARNINGS
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {
// Keeps pictures as packed RGBA bytes and converts between them and float colours, with ToByte
// clamping and rounding so that 0.5 becomes 128. Pixel (x, y) starts at byte (y * width + x) * 4,
// with row 0 at the bottom. SetPixels raises the version itself, while a run of SetPixel calls
// needs one Apply afterwards to show that the contents changed.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(int width, int height, Color fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), id_(NextResourceId()) {
    // Sized from the clamped members, since the arguments may be zero or negative.
    rgba_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (std::size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = ToByte(fill.r);
        rgba_[i + 1] = ToByte(fill.g);
        rgba_[i + 2] = ToByte(fill.b);
        rgba_[i + 3] = ToByte(fill.a);
    }
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, so a row below is w * 4
    // bytes.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) throw std::runtime_error("cannot read the picture " + path + ": " + stbi_failure_reason());
    auto texture = std::make_shared<Texture>(w, h);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::size_t row = static_cast<std::size_t>(w) * 4;
    // With h = 3, row 0 comes from file row 2, row 1 from 1 and row 2 from 0.
    for (int y = 0; y < h; ++y)  // the file's rows run from the top, ours from the bottom
        std::copy_n(data + static_cast<std::size_t>(h - 1 - y) * row, row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    stbi_image_free(data);
    texture->SetPixels(std::move(rgba));
    texture->name = path;
    return texture;
}

std::shared_ptr<Texture> Texture::White() {
    // Built on the first call and shared by all callers, so changing its pixel changes it for
    // everyone.
    static const std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->name = "White";
        return t;
    }();
    return white;
}

Color Texture::GetPixel(int x, int y) const {
    // Reads outside the picture take the nearest edge pixel: x = -1 reads column 0.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p =
        &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color c) {
    // Writes outside are dropped, where clamping would smear them onto the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p =
        &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    // GetPixel and SetPixel index by width and height alone, so a buffer of another size is
    // refused and the old pixels stay.
    if (rgba.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
        throw std::invalid_argument("texture '" + name + "': " + std::to_string(rgba.size()) + " bytes for " +
                                    std::to_string(width_) + "x" + std::to_string(height_) + " pixels");
    rgba_ = std::move(rgba);
    ++version_;
}

}  // namespace platform
