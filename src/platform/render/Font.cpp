// Fonts through stb_truetype, whose implementation is compiled here, once.
#include "platform/render/Font.h"

#include "platform/render/detail/ResourceId.h"

#include <fstream>
#include <iterator>
#include <mutex>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace platform {

// Reads a whole font file into memory and answers layout and drawing questions through
// stb_truetype. Load fills a Data, and from then on it is only read. Metrics come back in font
// units and pass through Scale, the same factor the glyph boxes and bitmaps use. The info points
// into bytes, so the two live together and bytes must not change after stbtt_InitFont.
struct Font::Data {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

Font::Font(std::string path, std::unique_ptr<Data> data)
    : path_(std::move(path)), data_(std::move(data)), id_(NextResourceId()) {}

// Defined here because Data is complete only in this file, and unique_ptr needs that to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw FontError("font not found: " + path);
    auto data = std::make_unique<Data>();
    data->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // An empty file gets -1 without the library reading any bytes; otherwise this finds the first
    // font in the file.
    int offset = data->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(data->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&data->info, data->bytes.data(), offset))
        throw FontError("not a TrueType font: " + path);
    stbtt_GetFontVMetrics(&data->info, &data->ascent, &data->descent, &data->lineGap);
    return std::shared_ptr<Font>(new Font(path, std::move(data)));
}

std::shared_ptr<Font> Font::Default() {
    static std::mutex mutex;
    static std::shared_ptr<Font> font;
    std::lock_guard lock(mutex);
    // A failed load leaves the pointer null, so a later call tries the file again.
    if (!font) {
        try {
            font = Load(kDefaultPath);
        } catch (const FontError& e) {
            throw FontError(std::string("the UI font is missing (") + e.what() +
                            "); install the package fonts-dejavu-core");
        }
    }
    return font;
}

float Font::Scale(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&data_->info, pixelSize); }

float Font::Ascent(float pixelSize) const { return static_cast<float>(data_->ascent) * Scale(pixelSize); }
float Font::Descent(float pixelSize) const { return static_cast<float>(data_->descent) * Scale(pixelSize); }

float Font::LineHeight(float pixelSize) const {
    // Descent is negative, so subtracting it adds: 1900 - (-480) + 0 gives 2380 font units, about
    // 18.6 pixels at size 16 with 2048 units per em.
    return static_cast<float>(data_->ascent - data_->descent + data_->lineGap) * Scale(pixelSize);
}

float Font::Advance(char32_t codepoint, float pixelSize) const {
    int advance = 0, leftBearing = 0;
    stbtt_GetCodepointHMetrics(&data_->info, static_cast<int>(codepoint), &advance, &leftBearing);
    return static_cast<float>(advance) * Scale(pixelSize);
}

float Font::Kerning(char32_t left, char32_t right, float pixelSize) const {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&data_->info, static_cast<int>(left), static_cast<int>(right))) *
           Scale(pixelSize);
}

bool Font::HasGlyph(char32_t codepoint) const {
    // Index 0 is the missing-glyph entry.
    return stbtt_FindGlyphIndex(&data_->info, static_cast<int>(codepoint)) != 0;
}

GlyphBox Font::GetGlyphBox(char32_t codepoint, int pixelSize) const {
    float s = Scale(static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // stb_truetype counts y downward
    stbtt_GetCodepointBitmapBox(&data_->info, static_cast<int>(codepoint), s, s, &x0, &y0, &x1, &y1);
    // Negating y swaps top and bottom: a box from -10 to 2 downward becomes -2 to 10 upward, still
    // 12 high.
    return {x0, -y1, x1, -y0};
}

GlyphBitmap Font::RasterizeGlyph(char32_t codepoint, int pixelSize) const {
    GlyphBitmap bitmap;
    bitmap.box = GetGlyphBox(codepoint, pixelSize);
    int w = bitmap.box.width(), h = bitmap.box.height();
    // A glyph without ink, such as a space, returns with an empty alpha.
    if (w <= 0 || h <= 0) return bitmap;
    bitmap.alpha.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    float s = Scale(static_cast<float>(pixelSize));
    // The stride equals w, so rows are packed; the scale must match GetGlyphBox or the glyph would
    // not fit the buffer.
    stbtt_MakeCodepointBitmap(&data_->info, bitmap.alpha.data(), w, h, w, s, s, static_cast<int>(codepoint));
    return bitmap;
}

}  // namespace platform
