// The flat game scenes: "Human2D" (two people on one device) and "Ai2D" (against the
// computer). Each holds the framed board, the HUD, the game's sounds and GameManager2D.
#pragma once

#include "game/scenes/GameSceneOptions.h"

namespace platform {
class Scene;
}

void BuildHuman2DScene(platform::Scene& scene, const GameSceneOptions& options = {});
void BuildAi2DScene(platform::Scene& scene, const GameSceneOptions& options = {});
