// The position editor, scene "PositionEditor": the flat board, the palette of pieces, the
// position's other fields, the FEN, and the ways on (analyse, play).
#pragma once

namespace platform {
class Scene;
}

void BuildPositionEditorScene(platform::Scene& scene);
