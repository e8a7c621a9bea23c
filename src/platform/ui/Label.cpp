// A label lays its text out in its rectangle at the pixel size it is shown at.
#include "platform/ui/Label.h"

#include "platform/Utf8.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/UiDrawContext.h"

#include <algorithm>

namespace platform {

const Font& Label::resolvedFont() const { return font ? *font : *Font::Default(); }

const TextLayout& Label::Layout() const {
    const RectTransform* rt = rectTransform();
    TextSettings settings;
    settings.area = rt ? rt->rect() : Rect{};
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    settings.pixelsPerUnit = rt ? rt->pixelsPerUnit() : 1.0f;
    settings.fontSize = fontSize;
    const Font& shownFont = resolvedFont();
    LaidOutFrom& from = laidOutFrom_;
    // Every input of the layout is compared here and stored again below. A new field that affects
    // the layout must go into both places, or a stale layout is returned. `tint` is left out
    // because it is applied only when drawing.
    if (laidOut_ && from.text == text && from.settings == settings && from.color == color &&
        from.richText == richText && from.shrinkToFit == shrinkToFit && from.minFontSize == minFontSize &&
        from.font == shownFont.id()) {
        return layout_;
    }
    auto runs = richText ? ParseRichText(text, color, fontSize) : PlainText(text, color, fontSize);
    layout_ = LayoutText(runs, shownFont, settings);
    if (shrinkToFit && !richText && !wrap && layout_.size.x > settings.area.width) FitToWidth(shownFont, settings);
    from = {text, settings, color, richText, shrinkToFit, minFontSize, shownFont.id()};
    laidOut_ = true;
    return layout_;
}

// Smaller first (the width follows the size closely; a few steps take up what the rasteriser's
// rounding adds), then as many characters as fit before "…".
void Label::FitToWidth(const Font& font, TextSettings settings) const {
    const float width = settings.area.width;
    // With minFontSize 0 the smallest size is fontSize itself, so nothing shrinks and only the
    // ellipsis is left; a minimum above fontSize is capped to it.
    const float smallest = minFontSize > 0 ? std::min(minFontSize, fontSize) : fontSize;
    // Text 150 wide at size 24 in a width of 100 starts at 24 * 100 / 150 = 16, or at `smallest`
    // if that is larger.
    float size = std::max(smallest, fontSize * width / layout_.size.x);
    for (int step = 0; step < 8; ++step) {
        settings.fontSize = size;
        layout_ = LayoutText(PlainText(text, color, size), font, settings);
        if (layout_.size.x <= width || size <= smallest) break;
        size = std::max(smallest, size * 0.95f);
    }
    if (layout_.size.x <= width) return;
    std::u32string shown = DecodeUtf8(text);
    // Each pass drops one code point and the spaces then at the end, so the ellipsis follows a
    // visible character. If nothing fits, the last layout is the ellipsis alone, even where that
    // is too wide.
    while (!shown.empty()) {
        shown.pop_back();
        while (!shown.empty() && shown.back() == U' ') shown.pop_back();
        layout_ = LayoutText(PlainText(EncodeUtf8(shown + U"\u2026"), color, size), font, settings);
        if (layout_.size.x <= width) return;
    }
}

void Label::Populate(UiDrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    // Passes `tint`, not drawColor(): the runs were already laid out with `color`, which would
    // otherwise be multiplied in twice.
    context.AddText(resolvedFont(), Layout(), rt->localToScreenMatrix(), tint);
}

}  // namespace platform
