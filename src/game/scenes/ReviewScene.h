// The game review, scene "Review": the first game of the file given (`quillmate --review
// FILE.pgn`; without one, the first of the game viewer's games) reviewed on the flat board,
// with the review screen's panels beside the board in landscape and above and below it in
// portrait.
#pragma once

#include "game/scenes/GameSceneOptions.h"

namespace platform {
class Scene;
}

void BuildReviewScene(platform::Scene& scene, const GameSceneOptions& options);
