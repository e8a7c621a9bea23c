// The game's build list, in the order scenes are loaded by index: 0 "MenuScene", 1 "Human3D",
// 2 "Ai3D", 3 "Human2D", 4 "Ai2D", then the developer tool scenes.
#pragma once

#include "game/scenes/Game2DScenes.h"
#include "platform/object/Scene.h"

#include <vector>

namespace app {

// `game` holds what the game scenes start from (the launch options' position).
std::vector<platform::SceneDefinition> BuildList(const GameSceneOptions& game = {});

}  // namespace app
