// The player panel: for each player a picture (a tap changes it), the name field (16
// characters at most: the field takes no more; against the computer, the computer's level in
// place of its name) and the colour choice, then the warning, the way back and the start. Held
// sideways the two players stand side by side, upright one above the other.
#pragma once

namespace platform {
class Transform;
}
class UiManager;
struct MenuArt;

class PlayerPanel {
public:
    static constexpr int kNameLength = 16;

    // Builds the panel (hidden) on the menu's canvas and hands its parts to `menu`.
    static void Build(platform::Transform& canvas, UiManager& menu, const MenuArt& art);
};
