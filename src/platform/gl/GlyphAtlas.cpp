// Shelf packing: glyphs go left to right along a shelf as tall as the tallest so far; a
// full shelf opens the next one below, a full page the next page. One pixel of gap keeps
// bilinear sampling from picking up a neighbour.
#include "platform/gl/GlyphAtlas.h"

#include "platform/gl/TextureCache.h"
#include "platform/render/Font.h"

#include <algorithm>

namespace platform::gl {
namespace {

constexpr int kPageSize = 1024;
constexpr int kGap = 1;
constexpr std::size_t kMaxPages = 8;

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = k.font * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<std::uint64_t>(k.codepoint) << 20) ^ static_cast<std::uint64_t>(k.pixelSize);
    return static_cast<std::size_t>(h ^ (h >> 29));
}

GlyphAtlas::~GlyphAtlas() { Clear(); }

GlyphAtlas::Placement GlyphAtlas::Get(const Font& font, char32_t codepoint, int pixelSize) {
    Key key{font.id(), codepoint, pixelSize};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphBitmap bitmap = font.RasterizeGlyph(codepoint, pixelSize);
    Placement placement;
    if (bitmap.box.width() > 0 && bitmap.box.height() > 0) {
        placement = Insert(bitmap.box.width(), bitmap.box.height(), bitmap.alpha);
    }
    glyphs_.emplace(key, placement);
    return placement;
}

GlyphAtlas::Placement GlyphAtlas::Insert(int width, int height, const std::vector<std::uint8_t>& alpha) {
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    if (page && page->shelfX + width + kGap > page->size) {
        page->shelfY += page->shelfHeight + kGap;
        page->shelfX = 0;
        page->shelfHeight = 0;
    }
    if (!page || page->shelfY + height + kGap > page->size || width + kGap > page->size) {
        // A glyph larger than a page (a huge size) gets a page of its own.
        page = &NewPage(std::max(kPageSize, std::max(width, height) + kGap));
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (std::size_t i = 0; i < alpha.size() && i * 4 + 3 < rgba.size(); ++i) rgba[i * 4 + 3] = alpha[i];
    const int x = page->shelfX + kGap;
    const int y = page->shelfY + kGap;
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    page->shelfX += width + kGap;
    page->shelfHeight = std::max(page->shelfHeight, height);

    const float size = static_cast<float>(page->size);
    return {page->texture, x / size, y / size, (x + width) / size, (y + height) / size};
}

GlyphAtlas::Page& GlyphAtlas::NewPage(int size) {
    std::vector<std::uint8_t> transparent(static_cast<std::size_t>(size) * size * 4, 0);
    Page page;
    page.texture = MakeTexture(size, size, transparent.data(), true);
    page.size = size;
    pages_.push_back(page);
    return pages_.back();
}

void GlyphAtlas::Trim() {
    if (pages_.size() > kMaxPages) Clear();
}

void GlyphAtlas::Clear() {
    for (Page& page : pages_) glDeleteTextures(1, &page.texture);
    pages_.clear();
    glyphs_.clear();
}

}  // namespace platform::gl
