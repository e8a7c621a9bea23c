// The 3D game scenes: "Human3D" (two people on one device, the camera turning to the player
// to move) and "Ai3D" (against the computer), each with the 3D board, the HUD with the model
// trays standing in it, the game's sounds and its controller; and the developer scene
// "BoardPlus", the BoardPlus board with GameManagerPlus, a human dragging pieces against the
// computer.
#pragma once

#include "game/scenes/GameSceneOptions.h"

namespace platform {
class Scene;
}

void BuildHuman3DScene(platform::Scene& scene, const GameSceneOptions& options = {});
void BuildAi3DScene(platform::Scene& scene, const GameSceneOptions& options = {});
void BuildBoardPlusScene(platform::Scene& scene, const GameSceneOptions& options = {});
