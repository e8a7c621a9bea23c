// Glyph bitmaps packed into textures, rasterised at the exact pixel size they are drawn at
// (so text stays crisp at any scale) and kept while they are in use.
#pragma once

#include "platform/Math.h"

#include <GLES3/gl3.h>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {
class Font;
}

namespace platform::gl {

class GlyphAtlas {
public:
    // Where a glyph's bitmap lies: its texture and its box in 0..1 texture coordinates (top is
    // the bitmap's first row). An empty glyph (a space) has texture 0.
    struct Placement {
        GLuint texture = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 at the top row
    };

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    Placement Get(const Font& font, char32_t codepoint, int pixelSize);
    // Between frames: starts over when text at many sizes has filled too many pages.
    void Trim();

    std::size_t pageCount() const { return pages_.size(); }

private:
    struct Key {
        std::uint64_t font;
        char32_t codepoint;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Page {
        GLuint texture = 0;
        int size = 0;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;  // the open shelf's next free spot
    };

    Placement Insert(int width, int height, const std::vector<std::uint8_t>& alpha);
    Page& NewPage(int size);
    void Clear();

    std::vector<Page> pages_;
    std::unordered_map<Key, Placement, KeyHash> glyphs_;
};

}  // namespace platform::gl
