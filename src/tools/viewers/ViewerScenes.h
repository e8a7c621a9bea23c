// The viewer scenes: "BookViewer" (openings explored on the flat board, with the shipped
// book's moves beside it) and "GameViewer" (the games of assets/pgn/GameViewer.pgn replayed
// move by move).
#pragma once

namespace platform {
class Scene;
}

namespace Chess {

void BuildBookViewerScene(platform::Scene& scene);
void BuildGameViewerScene(platform::Scene& scene);

}  // namespace Chess
