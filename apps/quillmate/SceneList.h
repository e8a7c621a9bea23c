// The game's build list, in the order scenes are loaded by index: the menu and the four game
// scenes in GameScenes::order, then the developer tool scenes.
#pragma once

#include "game/scenes/GameSceneOptions.h"
#include "platform/object/Scene.h"

#include <string>
#include <vector>

namespace quillmate {

// `game` holds what the game scenes start from (the launch options' position).
std::vector<platform::SceneDefinition> BuildList(const GameSceneOptions& game = {});

// The build index of `scene`, given as an index or a name; throws std::invalid_argument for one
// not in the list, naming them all.
int BuildIndexOf(const std::string& scene, const std::vector<platform::SceneDefinition>& scenes);

}  // namespace quillmate
