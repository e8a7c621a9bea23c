// The "TileBoard" scene: the object-based board with its 32 piece objects named "[x,y]", the
// marker templates, the controller, the HUD and the layout that fits them to the screen.
#pragma once

namespace platform {
class Scene;
}

namespace tileboard {

void BuildTileBoardScene(platform::Scene& scene);

}  // namespace tileboard
