// The analysis board, scene "AnalysisBoard": the position handed over (the start position when
// none was), the engine's lines, the moves with their side lines, and the buttons.
#pragma once

namespace platform {
class Scene;
}

void BuildAnalysisBoardScene(platform::Scene& scene);
