// Scene 0, "MenuScene": the main menu every game starts from.
#pragma once

namespace platform {
class Scene;
}
struct MenuArt;

namespace shell {

// The menu with its panels, the music player, the ads objects and the share button, drawn with
// the game's pictures (MenuPictures).
void BuildMenuScene(platform::Scene& scene);
// The same with other pictures (tests hand in small stand-ins).
void BuildMenuScene(platform::Scene& scene, const MenuArt& art);

}  // namespace shell
