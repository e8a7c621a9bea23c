// Line breaking and alignment. Sizes are measured at whole pixel sizes, as drawn, and expressed
// in local units.
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Characters of all runs are flattened into one list with metrics in local units, and kerning is
// folded into their advances. That list is cut into lines, which are index ranges covering it
// without gaps, then the line heights are summed to place the block in the area. Last, one glyph
// per character is emitted, so index i means the same character in the list, the lines and the
// glyphs, and a caret can be found by index.
struct Char {
    char32_t cp;
    int pixelSize;
    Color color;
    float advance;
    float ascent;
    float lineHeight;
};

struct Line {
    std::size_t begin, end;  // characters [begin, end); a line break belongs to its line
};

// Rounds to whole pixels and never below 1: size 24 at 1.5 pixels per unit gives 36, size 0.2 at 1
// gives 1.
int PixelSize(float size, float ppu) { return std::max(1, static_cast<int>(std::lround(size * ppu))); }

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }
}  // namespace

Vector2 TextLayout::CaretPosition(std::size_t index) const {
    return index < glyphs.size() ? glyphs[index].origin : endPosition;
}

TextLayout LayoutText(const std::vector<TextRun>& runs, const Font& font, const TextSettings& s) {
    // The lower bound keeps the divisions by ppu below from dividing by zero.
    float ppu = std::max(s.pixelsPerUnit, 1e-3f);
    std::vector<Char> chars;
    for (const TextRun& run : runs) {
        int px = PixelSize(run.size, ppu);
        for (char32_t cp : run.text) {
            float pxf = static_cast<float>(px);
            chars.push_back({cp, px, run.color, cp == U'\n' ? 0 : font.Advance(cp, pxf) / ppu, font.Ascent(pxf) / ppu,
                             font.LineHeight(pxf) / ppu});
        }
    }
    // Kerning goes into the left character's advance, before breaking, so the wrap test and the
    // alignment both count it. Pairs of different pixel sizes get none.
    for (std::size_t i = 1; i < chars.size(); ++i)
        if (chars[i].pixelSize == chars[i - 1].pixelSize && chars[i - 1].cp != U'\n')
            chars[i - 1].advance +=
                font.Kerning(chars[i - 1].cp, chars[i].cp, static_cast<float>(chars[i].pixelSize)) / ppu;

    // Break into lines.
    std::vector<Line> lines;
    bool wrap = s.wrap && s.area.width > 0;
    // lastBreak is the index after the latest space; equal to begin, it means the line has no
    // place to break yet.
    std::size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].cp == U'\n') {
            lines.push_back({begin, i + 1});
            begin = lastBreak = i + 1;
            width = 0;
            continue;
        }
        // A space never starts a new line; it hangs past the edge instead. i > begin leaves at
        // least one character on each wrapped line, however narrow the area.
        if (wrap && i > begin && !IsSpace(chars[i].cp) && width + chars[i].advance > s.area.width + 1e-3f) {
            // With area width 50 and advances of 10, "ab cdef" overflows at "e": the line ends
            // after the space at 3, and width restarts at 20 for "cd". Without a space the word
            // itself is cut at i.
            std::size_t breakAt = lastBreak > begin ? lastBreak : i;
            lines.push_back({begin, breakAt});
            begin = lastBreak = breakAt;
            width = 0;
            for (std::size_t k = begin; k < i; ++k) width += chars[k].advance;
        }
        width += chars[i].advance;
        if (IsSpace(chars[i].cp)) lastBreak = i + 1;
    }
    lines.push_back({begin, chars.size()});  // after a final line break: the empty line the caret goes to

    // Line heights and the block's height.
    float emptyAscent = font.Ascent(static_cast<float>(PixelSize(s.fontSize, ppu))) / ppu;
    float emptyHeight = font.LineHeight(static_cast<float>(PixelSize(s.fontSize, ppu))) / ppu;
    std::vector<float> ascents, heights;
    float total = 0;
    for (const Line& line : lines) {
        float ascent = 0, height = 0;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            ascent = std::max(ascent, chars[k].ascent);
            height = std::max(height, chars[k].lineHeight);
        }
        // Only a line without characters gets here; a lone line break brings its own run's
        // metrics.
        if (height == 0) {
            ascent = emptyAscent;
            height = emptyHeight;
        }
        ascents.push_back(ascent);
        // Spacing scales the height but not the ascent, so the first baseline keeps its distance
        // from the top.
        heights.push_back(height * s.lineSpacing);
        total += heights.back();
    }

    int column = static_cast<int>(s.alignment) % 3;  // 0 left, 1 centre, 2 right
    int row = static_cast<int>(s.alignment) / 3;     // 0 upper, 1 middle, 2 lower
    // y grows upwards. For a middle row in an area from 0 to 100 with total 40, top is 70 and the
    // text ends at 30.
    float top = row == 0 ? s.area.yMax() : row == 1 ? s.area.y + (s.area.height + total) / 2 : s.area.y + total;

    TextLayout layout;
    layout.pixelsPerUnit = ppu;
    layout.glyphs.reserve(chars.size());
    float lineTop = top, widest = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        std::size_t visibleEnd = line.end;
        // Trailing spaces and the line break don't count for alignment or for the block's width,
        // but they still get glyphs below, so the caret can stand among them.
        while (visibleEnd > line.begin && (chars[visibleEnd - 1].cp == U'\n' || IsSpace(chars[visibleEnd - 1].cp)))
            --visibleEnd;
        float lineWidth = 0;
        for (std::size_t k = line.begin; k < visibleEnd; ++k) lineWidth += chars[k].advance;
        widest = std::max(widest, lineWidth);
        float x = column == 0   ? s.area.x
                  : column == 1 ? s.area.x + (s.area.width - lineWidth) / 2
                                : s.area.xMax() - lineWidth;
        float baseline = lineTop - ascents[li];
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const Char& c = chars[k];
            layout.glyphs.push_back({c.cp, c.pixelSize, {x, baseline}, c.advance, heights[li], c.color});
            x += c.advance;
        }
        layout.endPosition = {x, baseline};
        if (li == 0) layout.firstLineHeight = heights[li];
        lineTop -= heights[li];
    }
    layout.size = {widest, total};
    return layout;
}

}  // namespace platform
