// The viewer scenes: "BookViewer" and "BookViewer3D" (openings explored on the flat or the
// 3D board, with the shipped book's moves beside it) and "GameViewer" (the games of
// assets/pgn/GameViewer.pgn replayed move by move).
#pragma once

namespace platform {
class Scene;
}

namespace Chess {

void BuildBookViewerScene(platform::Scene& scene);
void BuildBookViewer3DScene(platform::Scene& scene);
void BuildGameViewerScene(platform::Scene& scene);

}  // namespace Chess
