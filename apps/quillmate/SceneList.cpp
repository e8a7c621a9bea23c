// Which function builds which scene. Game scenes that do not exist yet show a page saying
// so, so their indices stay where the menu and the HUD expect them.
#include "SceneList.h"

#include "app/StandInScenes.h"
#include "tools/scenes/PerftScene.h"

namespace app {
namespace {

platform::SceneDefinition NotBuilt(const std::string& name) {
    return {name, [name](platform::Scene& scene) { BuildNotBuiltScene(scene, name); }};
}

}  // namespace

std::vector<platform::SceneDefinition> BuildList() {
    return {
        {"MenuScene", BuildLauncherScene},
        NotBuilt("Human3D"),
        NotBuilt("Ai3D"),
        NotBuilt("Human2D"),
        NotBuilt("Ai2D"),
        {"Perft", Chess::Testing::Scenes::BuildPerftScene},
    };
}

}  // namespace app
