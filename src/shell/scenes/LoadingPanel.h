// The loading panel: shown while the game scene loads, over everything, with a turning
// spinner (a ring with a fading tail, drawn here).
#pragma once

namespace platform {
class Transform;
}
class UiManager;

class LoadingPanel {
public:
    // Builds the panel (hidden) on the menu's canvas and hands it and its spinner to `menu`.
    static void Build(platform::Transform& canvas, UiManager& menu);
};
