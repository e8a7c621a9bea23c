// A label lays its text out in its rectangle at the pixel size it is shown at.
#include "platform/ui/Label.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/UiDrawContext.h"

namespace platform {

// Text is laid out on demand and the result is kept. Populate takes the placed text from Layout
// and hands it to the draw context with the label's screen matrix and tint. Layout rebuilds only
// when its inputs differ from those recorded in laidOutFrom_, so a new input that affects
// placement must join both the comparison and the record.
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
    // Tint is not compared because Populate passes it separately, so changing it keeps the layout.
    if (laidOut_ && from.text == text && from.settings == settings && from.color == color &&
        from.richText == richText && from.font == shownFont.id()) {
        return layout_;
    }
    auto runs = richText ? ParseRichText(text, color, fontSize) : PlainText(text, color, fontSize);
    layout_ = LayoutText(runs, shownFont, settings);
    from = {text, settings, color, richText, shownFont.id()};
    laidOut_ = true;
    return layout_;
}

void Label::Populate(UiDrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    context.AddText(resolvedFont(), Layout(), rt->localToScreenMatrix(), tint);
}

}  // namespace platform
