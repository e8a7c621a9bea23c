// The shapes of the six chess pieces, made from our own profiles in the Staunton manner: the
// pawn, rook, bishop, queen and king turned on a lathe (the rook with its battlements, the
// queen with the balls of her coronet, the king with his cross), the knight a horse's head
// cut from its silhouette and rounded at the edges, standing on a turned foot. A square is one
// unit; each piece stands on y = 0, centred on the vertical axis, the knight looking along +x.
#pragma once

#include "view/models/MeshBuilder.h"

class PieceShapes {
public:
    static MeshBuilder Pawn();
    static MeshBuilder Rook();
    static MeshBuilder Knight();
    static MeshBuilder Bishop();
    static MeshBuilder Queen();
    static MeshBuilder King();

    // By the pieces' theme order: 0 pawn, 1 rook, 2 knight, 3 bishop, 4 queen, 5 king.
    static MeshBuilder ByIndex(int index);

    // How finely the turned pieces are made: segments round the axis, and the profile's step.
    static constexpr int segments = 20;
    static constexpr float profileStep = 0.07f;
};
