// Builds the usual UI objects in one call, for scene functions and tests. Each returns the
// main component; its object has a RectTransform to place it with.
#pragma once

#include "platform/Math.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextLayout.h"

#include <string>

namespace platform {

class Button;
class Canvas;
class GameObject;
class Image;
class Label;
class Slider;
class TextField;
class Toggle;
class Transform;

class UiBuilder {
public:
    static Canvas& CreateCanvas(const std::string& name, int sortingOrder = 0);
    // A plain object with a RectTransform filling its parent.
    static GameObject& CreateRect(Transform& parent, const std::string& name);
    // An image filling its parent: a panel.
    static Image& CreatePanel(Transform& parent, const std::string& name, Color color);
    static Image& CreateImage(Transform& parent, const std::string& name, Color color, Vector2 size);
    static Label& CreateLabel(Transform& parent, const std::string& name, const std::string& text, float fontSize = 36,
                              TextAnchor alignment = TextAnchor::MiddleCenter);
    // A background image with a centred caption label as its child.
    static Button& CreateButton(Transform& parent, const std::string& name, const std::string& caption,
                                Vector2 size = {320, 90});
    // A box with a checkmark and a caption to its right.
    static Toggle& CreateToggle(Transform& parent, const std::string& name, const std::string& caption,
                                Vector2 size = {400, 60});
    static TextField& CreateTextField(Transform& parent, const std::string& name, const std::string& placeholder,
                                      Vector2 size = {500, 80});
    static ScrollBar& CreateScrollBar(Transform& parent, const std::string& name,
                                      ScrollDirection direction = ScrollDirection::BottomToTop,
                                      Vector2 size = {30, 400});
    // A horizontal slider filling `size` (the touch target): a thin track with a fill up to a
    // handle as tall as the slider.
    static Slider& CreateSlider(Transform& parent, const std::string& name, Vector2 size = {500, 60});
};

}  // namespace platform
