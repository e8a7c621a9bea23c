// Immediate-mode labels, drawn over the canvases in the order OnGUI asks for them.
#include "platform/ui/Gui.h"

#include "platform/Log.h"
#include "platform/render/Font.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/detail/UiDrawContext.h"

namespace platform {

// Holds the draw context between BeginFrame and EndFrame, and Label lays out its text and adds it
// there at once. The context is borrowed, so it must live until EndFrame. Colour and font size are
// read at each Label call, so changing them affects only later labels.
void Gui::BeginFrame(UiDrawContext& context, int screenHeight) {
    context_ = &context;
    screenHeight_ = screenHeight;
}

void Gui::EndFrame() { context_ = nullptr; }

void Gui::Label(Rect rectFromTop, const std::string& text) {
    if (!context_) {
        LogError("Gui::Label works only inside OnGUI");
        return;
    }
    TextSettings settings;
    // The layout area is measured from the bottom: on a 1080-high screen, y 10 and height 20 give
    // 1080 - 10 - 20 = 1050.
    settings.area = {rectFromTop.x, static_cast<float>(screenHeight_) - rectFromTop.y - rectFromTop.height,
                     rectFromTop.width, rectFromTop.height};
    settings.alignment = TextAnchor::UpperLeft;
    settings.fontSize = fontSize;
    const Font& font = *Font::Default();
    TextLayout layout = LayoutText(PlainText(text, color, fontSize), font, settings);
    context_->AddText(font, layout, Matrix3x3(1.0f), Color::White());
}

}  // namespace platform
