// Keeps a growing text readable in a fixed panel: the label grows to the height of its text
// inside a masked viewport, and the scroll bar shows the newest lines unless the reader has
// scrolled up.
#pragma once

#include "platform/object/Component.h"

#include <cstddef>

namespace platform {
class Label;
class ScrollBar;
}  // namespace platform

namespace Chess::Testing::Scenes {

class LogView : public platform::Component {
public:
    platform::Ref<platform::Label> label;          // its parent is the viewport
    platform::Ref<platform::ScrollBar> scrollBar;  // content: the label's rectangle

    void LateUpdate() override;

private:
    std::size_t shownLength_ = 0;
};

}  // namespace Chess::Testing::Scenes
