// Which function builds which scene.
#include "SceneList.h"

#include "app/StandInScenes.h"
#include "game/scenes/Game2DScenes.h"
#include "game/scenes/Game3DScenes.h"
#include "tileboard/TileBoardScene.h"
#include "tools/scenes/PerftScene.h"

#include <stdexcept>

namespace app {

std::vector<platform::SceneDefinition> BuildList(const GameSceneOptions& game) {
    return {
        {"MenuScene", BuildLauncherScene},
        {"Human3D", [game](platform::Scene& scene) { BuildHuman3DScene(scene, game); }},
        {"Ai3D", [game](platform::Scene& scene) { BuildAi3DScene(scene, game); }},
        {"Human2D", [game](platform::Scene& scene) { BuildHuman2DScene(scene, game); }},
        {"Ai2D", [game](platform::Scene& scene) { BuildAi2DScene(scene, game); }},
        {"Perft", Chess::Testing::Scenes::BuildPerftScene},
        {"TileBoard", tileboard::BuildTileBoardScene},
        {"BoardPlus", [game](platform::Scene& scene) { BuildBoardPlusScene(scene, game); }},
    };
}

int BuildIndexOf(const std::string& scene, const std::vector<platform::SceneDefinition>& scenes) {
    std::string names;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scene == scenes[i].name || scene == std::to_string(i)) return static_cast<int>(i);
        names += (i ? ", " : "") + std::to_string(i) + " " + scenes[i].name;
    }
    throw std::invalid_argument("no scene \"" + scene + "\" in the build list (" + names + ")");
}

}  // namespace app
