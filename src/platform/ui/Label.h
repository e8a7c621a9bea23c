// Text on a canvas, in DejaVu Sans unless another font is set, with rich-text markup.
#pragma once

#include "platform/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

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

    const Font& resolvedFont() const;
    // The text as it is placed in this label's rectangle now.
    TextLayout Layout() const;
    void Populate(UiDrawContext& context) const override;
};

}  // namespace platform
