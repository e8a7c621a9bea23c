// The developer tools, out of the player's way: a panel (opened from the settings) with a
// button for each tool scene of the build list (those after the four game scenes), and the
// small way back to the menu that a tool scene gets.
#pragma once

#include "platform/Math.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
class UiManager;

class DeveloperPanel {
public:
    // The first build index that is a tool scene.
    static constexpr int kFirstToolScene = 5;
    // Where the way back stands: this far in from the screen's top left corner and this big,
    // in the units of a 1920x1080 canvas fitted to the screen. A tool scene keeps its own
    // panels and board out of that corner.
    static constexpr platform::Vector2 kWayBackInset{20, 20};
    static constexpr platform::Vector2 kWayBackSize{230, 96};

    // Builds the panel (hidden) on the menu's canvas; returns it.
    static platform::GameObject& Build(platform::Transform& canvas, UiManager& menu);
    // A canvas of its own in the scene being built with one small button, top left, that loads
    // the menu.
    static void AddWayBackToMenu();
};
