// What graphics write into while a canvas is drawn: screen-space quads, clipped to the
// masking images above them.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/ui/TextLayout.h"

#include <array>

namespace platform {

class UiDrawContext {
public:
    explicit UiDrawContext(DrawList& list) : list_(list) {}

    void AddQuad(const std::array<Vector2, 4>& corners, Color color, const Texture* texture = nullptr,
                 Rect uv = {0, 0, 1, 1});
    void AddGlyph(const std::array<Vector2, 4>& corners, Color color, const Font& font, char32_t glyph, int pixelSize);
    // Every visible glyph of a layout, mapped by `toScreen` from layout units to screen pixels.
    // Unrotated text is snapped to whole pixels so it stays crisp.
    void AddText(const Font& font, const TextLayout& layout, const Matrix3x3& toScreen, Color tint);

    // Applies to the quads added from now on.
    void SetClip(bool clipped, Rect screenRect) {
        clipped_ = clipped;
        clip_ = screenRect;
    }

private:
    DrawList& list_;
    bool clipped_ = false;
    Rect clip_;
};

}  // namespace platform
