// The scene that stands in for the menu until it exists: a launcher at index 0 that lists the
// build list with a button per scene.
#pragma once

#include <string>

namespace platform {
class Scene;
}

namespace app {

void BuildLauncherScene(platform::Scene& scene);

}  // namespace app
