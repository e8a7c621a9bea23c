// The card of the menu's three choices, a row each: the clock (unlimited or ten minutes), the
// board (2D or 3D) and the opponent (the computer or two players), then the button that opens
// the player panel. Each option is a stack of its looks (first, chosen, not chosen); the board
// options are a button and its chosen mark. Before its turn comes, a row shows its options
// locked.
#pragma once

namespace platform {
class Transform;
}
class UiManager;

class MenuChoices {
public:
    // Builds the card on the menu's canvas and hands the looks to `menu`.
    static void Build(platform::Transform& canvas, UiManager& menu);
};
