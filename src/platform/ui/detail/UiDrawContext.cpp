// Quads and glyphs into the frame's UI list.
#include "platform/ui/detail/UiDrawContext.h"

#include "platform/render/Font.h"

#include <cmath>

namespace platform {

// Fully transparent quads are dropped. The current clip is copied into the quad, so a later
// SetClip leaves it unchanged.
void UiDrawContext::AddQuad(const std::array<Vector2, 4>& corners, Color color, const Texture* texture, Rect uv) {
    if (color.a <= 0) return;
    UiQuad q;
    q.corners = corners;
    q.color = color;
    q.texture = texture;
    q.uv = uv;
    q.clipped = clipped_;
    q.clip = clip_;
    list_.ui.push_back(q);
}

// The quad keeps the font's address, so the font must stay alive until the list has been drawn.
void UiDrawContext::AddGlyph(const std::array<Vector2, 4>& corners, Color color, const Font& font, char32_t glyph,
                             int pixelSize) {
    if (color.a <= 0) return;
    UiQuad q;
    q.corners = corners;
    q.color = color;
    q.font = &font;
    q.glyph = glyph;
    q.glyphPixelSize = pixelSize;
    q.clipped = clipped_;
    q.clip = clip_;
    list_.ui.push_back(q);
}

void UiDrawContext::AddText(const Font& font, const TextLayout& layout, const Matrix3x3& toScreen, Color tint) {
    // Unrotated and unflipped: one pen position per glyph, snapped, and the bitmap box in whole
    // pixels from there, exactly as the glyph is rasterised.
    bool axisAligned = std::abs(toScreen[0][1]) < 1e-6f && std::abs(toScreen[1][0]) < 1e-6f && toScreen[0][0] > 0 &&
                       toScreen[1][1] > 0;
    // Positions come from the layout as they are; only the mapping to the screen happens here, and
    // the tint multiplies each glyph's own colour.
    for (const LaidGlyph& g : layout.glyphs) {
        // White space keeps its glyph in the layout for the caret but has nothing to draw.
        if (g.codepoint == U'\n' || g.codepoint == U' ' || g.codepoint == U'\t') continue;
        GlyphBox box = font.GetGlyphBox(g.codepoint, g.pixelSize);
        if (box.width() <= 0 || box.height() <= 0) continue;
        Color color = g.color * tint;
        if (axisAligned) {
            Vector2 pen = Vector2(toScreen * Vector3(g.origin, 1));
            // Only the pen is rounded. The box is in whole pixels, so the edges are too: a pen at
            // 10.4 with a box from 1 to 7 covers 11 to 17. Rounding each edge separately could
            // change the glyph's size.
            pen = {std::round(pen.x), std::round(pen.y)};
            float x0 = pen.x + static_cast<float>(box.x0), x1 = pen.x + static_cast<float>(box.x1);
            float y0 = pen.y + static_cast<float>(box.y0), y1 = pen.y + static_cast<float>(box.y1);
            AddGlyph({Vector2{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, color, font, g.codepoint, g.pixelSize);
            continue;
        }
        // The box is in raster pixels but toScreen expects layout units. At 2 pixels per unit, a
        // box edge at 6 lies 3 units from the origin.
        float unit = 1.0f / layout.pixelsPerUnit;  // layout units per raster pixel
        auto map = [&](int bx, int by) {
            Vector2 local = g.origin + Vector2(static_cast<float>(bx), static_cast<float>(by)) * unit;
            return Vector2(toScreen * Vector3(local, 1));
        };
        // The corners go in the same order as in the upright case.
        AddGlyph({map(box.x0, box.y0), map(box.x0, box.y1), map(box.x1, box.y1), map(box.x1, box.y0)}, color, font,
                 g.codepoint, g.pixelSize);
    }
}

}  // namespace platform
