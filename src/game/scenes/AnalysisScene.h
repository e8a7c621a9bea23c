// The analysis board, scene "Analysis": a game against the computer on the flat board (the
// pieces dragged or tapped), a ten-minute clock per side, the engine's diagnostics beside the
// board, a new game as either colour, the take-back of the last turn, and the export of the
// game to an outside site's paste page (and the clipboard).
#pragma once

namespace platform {
class Scene;
}

void BuildAnalysisScene(platform::Scene& scene);
