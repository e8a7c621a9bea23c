// A label lays its text out in its rectangle at the pixel size it is shown at.
#include "platform/ui/Label.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {

const Font& Label::resolvedFont() const { return font ? *font : *Font::Default(); }

TextLayout Label::Layout() const {
    const RectTransform* rt = rectTransform();
    TextSettings settings;
    settings.area = rt ? rt->rect() : Rect{};
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    settings.pixelsPerUnit = rt ? rt->pixelsPerUnit() : 1.0f;
    settings.fontSize = fontSize;
    auto runs = richText ? ParseRichText(text, color, fontSize) : PlainText(text, color, fontSize);
    return LayoutText(runs, resolvedFont(), settings);
}

void Label::Populate(UiDrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    context.AddText(resolvedFont(), Layout(), rt->localToScreenMatrix(), tint);
}

}  // namespace platform
