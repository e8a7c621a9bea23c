// The developer tools, out of the player's way: a panel (opened from the settings) with a
// button for each tool scene of the build list (those after the four game scenes), and the
// small way back to the menu that a tool scene gets.
#pragma once

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
class UiManager;

class DeveloperPanel {
public:
    // Builds the panel (hidden) on the menu's canvas; returns it.
    static platform::GameObject& Build(platform::Transform& canvas, UiManager& menu);
    // A canvas of its own in the scene being built with one small button in the way-back
    // corner (WayBackCorner) that loads the menu (on this page when the tool was opened here).
    static void AddWayBackToMenu();
};
