// The page that stands in for a game scene that is not built yet, holding its place in the
// build list.
#pragma once

#include <string>

namespace platform {
class Scene;
}

namespace app {

// Names the scene and offers the way back to the menu.
void BuildNotBuiltScene(platform::Scene& scene, const std::string& sceneName);

}  // namespace app
