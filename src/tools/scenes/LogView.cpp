// Sizing the log label to its text and following new lines.
#include "tools/scenes/LogView.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>

namespace Chess::Testing::Scenes {

void LogView::LateUpdate() {
    if (!label || !scrollBar) return;
    auto* rect = label->GetComponent<platform::RectTransform>();
    platform::Transform* parent = label->transform().parent();
    auto* viewport = parent ? parent->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    if (!rect || !viewport) return;

    const float visible = viewport->rect().height;
    const float textHeight = label->Layout().size.y;
    rect->sizeDelta.y = std::max(visible, textHeight) - visible;

    // Value 0 shows the bottom of a bottom-to-top bar, the newest line, and stays there as
    // lines are added; a cleared log starts following again.
    if (label->text.size() < shownLength_) scrollBar->SetValueWithoutNotify(0);
    shownLength_ = label->text.size();
}

}  // namespace Chess::Testing::Scenes
