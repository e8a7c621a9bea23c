// The "Archive" scene: the list of kept games over the board's backdrop and, for a game
// chosen, the flat board with the game's card, its actions and move list beside it (above
// and below it held upright). `handOffs` are the other screens a game can be opened in, each
// a button on the game's view.
#pragma once

#include "game/archive/GameHandOff.h"

#include <vector>

namespace platform {
class Scene;
}

inline constexpr const char* archiveSceneName = "Archive";

void BuildArchiveScene(platform::Scene& scene, const std::vector<GameHandOff>& handOffs = {});
