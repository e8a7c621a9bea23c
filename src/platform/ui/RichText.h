// The rich-text markup of labels: <color=#rrggbb>, <color=#rrggbbaa>, <color=#rgb>,
// <color=name>, <size=N>, <b>, <i> and their closing tags. A tag left open runs to the end of
// the text; a closing tag closes the innermost open tag of its kind; anything that is not a
// well-formed tag (an unknown name, a bad value, a closing tag with nothing open) is plain text.
#pragma once

#include "platform/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct TextRun {
    std::u32string text;
    Color color;
    float size = 0;
    bool bold = false;
    bool italic = false;
};

std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor, float baseSize);
// One run with the whole text, markup and all.
std::vector<TextRun> PlainText(const std::string& text, Color baseColor, float baseSize);
// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name ("red", "white", ...).
std::optional<Color> ParseColor(const std::string& value);

}  // namespace platform
