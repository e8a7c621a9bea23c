// An RGBA8 picture as CPU data (rows from the bottom, as texture coordinates count); the
// renderer uploads it and uploads again when version() changes.
#pragma once

#include "platform/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    Texture(int width, int height, Color fill = Color::White());
    // Reads a PNG (or any format stb_image reads); throws std::runtime_error naming the file.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A shared 1x1 white texture.
    static std::shared_ptr<Texture> White();

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void SetPixels(std::vector<std::uint8_t> rgba);  // width * height * 4 bytes, rows from the bottom
    // Marks pixel changes made through SetPixel for upload.
    void Apply() { ++version_; }

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
};

}  // namespace platform
