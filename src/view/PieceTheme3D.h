// The model templates of both sides' pieces, and the template a piece code is shown with.
#pragma once

#include "view/PiecePrefabs.h"

struct PieceTheme3D {
    PiecePrefabs whitePieces;
    PiecePrefabs blackPieces;

    // The template of a piece code, chosen as PieceTheme chooses a picture: the white set for
    // a code with exactly the white colour bit, the black set otherwise. None for an empty
    // square or a code of no kind (types 0 and 4); such a code other than 0 is logged.
    platform::Ref<platform::GameObject> GetPiecePrefab(int piece) const;
};
