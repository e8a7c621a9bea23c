// The "Perft" tool scene: the perft component with its two suites, the on-screen log, the
// timing toggle and the suite buttons.
#pragma once

namespace platform {
class Scene;
}

namespace Chess::Testing::Scenes {

void BuildPerftScene(platform::Scene& scene);

}  // namespace Chess::Testing::Scenes
