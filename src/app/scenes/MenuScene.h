// Scene 0, "MenuScene": the main menu every game starts from.
#pragma once

namespace platform {
class Scene;
}
struct MenuArt;

namespace app {

// The menu with its panels, the music player, the ads objects and the share button; `art`
// gives the pictures (profile pictures, the showcase board's art).
void BuildMenuScene(platform::Scene& scene, const MenuArt& art);

}  // namespace app
