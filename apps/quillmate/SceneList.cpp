// Which function builds which scene. Game scenes that do not exist yet show a page saying
// so, so their indices stay where the menu and the HUD expect them.
#include "SceneList.h"

#include "app/StandInScenes.h"
#include "game/scenes/Game2DScenes.h"
#include "tools/scenes/PerftScene.h"

namespace app {
namespace {

platform::SceneDefinition NotBuilt(const std::string& name) {
    return {name, [name](platform::Scene& scene) { BuildNotBuiltScene(scene, name); }};
}

}  // namespace

std::vector<platform::SceneDefinition> BuildList(const GameSceneOptions& game) {
    return {
        {"MenuScene", BuildLauncherScene},
        NotBuilt("Human3D"),
        NotBuilt("Ai3D"),
        {"Human2D", [game](platform::Scene& scene) { BuildHuman2DScene(scene, game); }},
        {"Ai2D", [game](platform::Scene& scene) { BuildAi2DScene(scene, game); }},
        {"Perft", Chess::Testing::Scenes::BuildPerftScene},
    };
}

}  // namespace app
