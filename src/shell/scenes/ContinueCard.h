// The menu's card for the game in progress, in the place of the showcase board: a small
// picture of its position (from player 1's side), who it is against and at which level, the
// clocks, the move reached, and "Continue", which goes back into its scene as it was.
#pragma once

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
struct SavedGame;
class UiManager;

class ContinueCard {
public:
    static platform::GameObject& Build(platform::Transform& canvas, UiManager& menu, const SavedGame& saved);
};
