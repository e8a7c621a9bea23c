// Text on a canvas, in DejaVu Sans unless another font is set, with rich-text markup.
#pragma once

#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    std::shared_ptr<Font> font;  // none: the default font
    float fontSize = 24;         // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    // Plain text on one line (no wrap) that is wider than the rectangle is drawn smaller, down
    // to `minFontSize` (0: no smaller), and what then still does not fit ends in an ellipsis.
    bool shrinkToFit = false;
    float minFontSize = 0;

    const Font& resolvedFont() const;
    // The text as it is placed in this label's rectangle now. Drawing and measuring ask for it
    // every frame, so it is laid out again only when the text, a setting or the rectangle
    // changed since the last call.
    const TextLayout& Layout() const;
    void Populate(UiDrawContext& context) const override;

private:
    // What the kept layout was made from.
    struct LaidOutFrom {
        std::string text;
        TextSettings settings;
        Color color;
        bool richText = true;
        bool shrinkToFit = false;
        float minFontSize = 0;
        std::uint64_t font = 0;
    };
    void FitToWidth(const Font& font, TextSettings settings) const;
    mutable bool laidOut_ = false;
    mutable LaidOutFrom laidOutFrom_;
    mutable TextLayout layout_;
};

}  // namespace platform
