// The settings panel: the music and sound-effect switches (each with a look for on and for
// off, whose captions the SoundManager writes), the way to the board-and-play settings the
// game's pause panel shows too, the links to the store page and to support,
// where the platform keeps the player's games (in a browser), and, out of the way, the
// developer tools.
#pragma once

namespace platform {
class GameObject;
class Transform;
template <class T>
class Ref;
}  // namespace platform
class SoundManager;
class UiManager;

class SettingsPanel {
public:
    // Builds the panel (hidden) on the menu's canvas; its developer button opens `developer`.
    static void Build(platform::Transform& canvas, UiManager& menu, SoundManager& sound,
                      const platform::Ref<platform::GameObject>& developer);
};
