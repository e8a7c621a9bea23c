// The question the menu asks before a new game starts while a game is saved: the saved game
// would be put away (into the archive, marked unfinished), so the player chooses.
#pragma once

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
class UiManager;

class NewGameQuestion {
public:
    // Hidden until "StartGame" shows it (the menu's `newGameQuestion`).
    static platform::GameObject& Build(platform::Transform& canvas, UiManager& menu);
};
