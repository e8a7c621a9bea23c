// Scenes that stand in until the real ones exist: a launcher at index 0 that lists the build
// list with a button per scene, and a page for a game scene that is not built yet.
#pragma once

#include <string>

namespace platform {
class Scene;
}

namespace app {

void BuildLauncherScene(platform::Scene& scene);
// Names the scene and offers the way back to the launcher.
void BuildNotBuiltScene(platform::Scene& scene, const std::string& sceneName);

}  // namespace app
