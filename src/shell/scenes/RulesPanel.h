// The rules panel: the rules of chess in a scrolling area, with its scroll bar; a drag on
// the text scrolls it too.
#pragma once

namespace platform {
class Transform;
}
class UiManager;

class RulesPanel {
public:
    // Builds the panel (hidden) on the menu's canvas and hands it and its bar to `menu`.
    static void Build(platform::Transform& canvas, UiManager& menu);
};
