// Which function builds which scene. Game scenes that do not exist yet show a page saying
// so, so their indices stay where the menu and the HUD expect them.
#include "SceneList.h"

#include "app/StandInScenes.h"
#include "game/scenes/Game2DScenes.h"
#include "tileboard/TileBoardScene.h"
#include "tools/scenes/PerftScene.h"

#include <set>
#include <stdexcept>

namespace app {
namespace {

// The names BuildList gave a stand-in page, so tools can tell them from the real scenes.
std::set<std::string>& StandIns() {
    static std::set<std::string> names;
    return names;
}

platform::SceneDefinition NotBuilt(const std::string& name) {
    StandIns().insert(name);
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
        {"TileBoard", tileboard::BuildTileBoardScene},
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

bool IsStandIn(const std::string& sceneName) {
    BuildList();
    return StandIns().count(sceneName) > 0;
}

}  // namespace app
