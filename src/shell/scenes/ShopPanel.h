// The shop: rewarded ads watched toward the reward (no more ads for the rest of the run), the
// counter, the watch and claim buttons, and the toast for when no ad is ready.
#pragma once

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
class UiManager;

class ShopPanel {
public:
    // Builds the panel (hidden) on the menu's canvas and hands its parts to `menu`; returns it.
    static platform::GameObject& Build(platform::Transform& canvas, UiManager& menu);
};
