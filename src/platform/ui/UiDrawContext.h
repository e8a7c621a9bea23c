// What graphics write into while a canvas is drawn: screen-space quads, clipped to the
// innermost masking image.
#pragma once

#include "platform/DrawList.h"

#include <array>

namespace platform {

class UiDrawContext {
public:
    explicit UiDrawContext(DrawList& list) : list_(list) {}

    void AddQuad(const std::array<Vector2, 4>& corners, Color color, const Texture* texture = nullptr,
                 Rect uv = {0, 0, 1, 1});
    void AddGlyph(const std::array<Vector2, 4>& corners, Color color, const Font& font, char32_t glyph,
                  int pixelSize);

    // Clip rectangles nest: a pushed one is intersected with the current one.
    void PushClip(Rect screenRect);
    void PopClip();

private:
    DrawList& list_;
    std::array<Rect, 16> clips_{};
    int clipDepth_ = 0;
    int overflow_ = 0;
};

}  // namespace platform
