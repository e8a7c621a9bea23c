// A TrueType font read with stb_truetype: metrics for laying text out and glyph bitmaps,
// rasterised at the exact pixel size they are drawn at so text stays crisp at any scale.
// Sizes are em sizes in pixels. The font is read-only once loaded, so any thread may use it.
#pragma once

#include "platform/Utf8.h"  // fonts work on code points; callers decode with it

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A glyph's ink box relative to the pen on the baseline, y up, in whole pixels.
struct GlyphBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// Coverage, one byte per pixel, rows from the top; it fills exactly GetGlyphBox's box.
struct GlyphBitmap {
    GlyphBox box;
    std::vector<std::uint8_t> alpha;
};

class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Throws FontError naming the file when it is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    // DejaVu Sans, loaded once; throws FontError (naming the package to install) when missing.
    static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    std::uint64_t id() const { return id_; }

    float Ascent(float pixelSize) const;   // above the baseline, positive
    float Descent(float pixelSize) const;  // below the baseline, negative
    float LineHeight(float pixelSize) const;
    float Advance(char32_t codepoint, float pixelSize) const;
    float Kerning(char32_t left, char32_t right, float pixelSize) const;
    bool HasGlyph(char32_t codepoint) const;

    GlyphBox GetGlyphBox(char32_t codepoint, int pixelSize) const;
    GlyphBitmap RasterizeGlyph(char32_t codepoint, int pixelSize) const;

private:
    struct Data;
    Font(std::string path, std::unique_ptr<Data> data);
    float Scale(float pixelSize) const;

    std::string path_;
    std::unique_ptr<Data> data_;
    std::uint64_t id_;
};

}  // namespace platform
