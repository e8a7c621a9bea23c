// Places the characters of text runs in a rectangle: line breaks at "\n", word wrapping at the
// rectangle's width, alignment. Measured at the pixel size the text is drawn at, so what is laid
// out is what is rasterised.
#pragma once

#include "platform/Math.h"
#include "platform/render/Font.h"
#include "platform/ui/RichText.h"

#include <vector>

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct LaidGlyph {
    char32_t codepoint = 0;
    int pixelSize = 0;
    Vector2 origin{0, 0};  // pen on the baseline, local units
    float advance = 0;     // local units
    float lineHeight = 0;  // of its line, local units
    Color color;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;  // one per character, line breaks included
    Vector2 size{0, 0};             // of the laid-out block, local units
    float firstLineHeight = 0;
    Vector2 endPosition{0, 0};  // the pen after the last character
    float pixelsPerUnit = 1;    // what it was laid out for

    // Where a caret before character `index` stands (its baseline point); index == count is
    // after the last character.
    Vector2 CaretPosition(std::size_t index) const;
};

struct TextSettings {
    Rect area;  // local units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    float pixelsPerUnit = 1;  // screen pixels per local unit
    float fontSize = 24;      // local units, for the height of empty lines

    bool operator==(const TextSettings&) const = default;
};

TextLayout LayoutText(const std::vector<TextRun>& runs, const Font& font, const TextSettings& settings);

}  // namespace platform
