// The shapes the 3D board is made of, in square units: a tile (a slab whose top edges are
// bevelled, so each square reads as its own inlaid piece), the frame round the 8x8 board (a
// raised band with an inner lip and a rounded outer edge, mitred at the corners), the round
// floor the board stands on, and a flat square lying face up (marks and shadows).
#pragma once

#include "view/models/MeshBuilder.h"

class BoardShapes {
public:
    // A tile one square wide, its top at y = 0, `depth` deep, centred on the y axis; the bevel
    // runs `bevel` in from each edge and drops `drop`. Texture coordinates are the top's (x,
    // z) seen from above, 0 to 1.
    static MeshBuilder Tile(float bevel, float drop, float depth);
    // The frame round the squares from (-0.5, -0.5) to (7.5, 7.5) in x-z: `width` wide, its
    // top `height` above the squares, its sides down to `bottom`. Texture coordinates map the
    // framed board (centred on (3.5, 3.5), +z up) onto 0 to 1.
    static MeshBuilder Frame(float width, float height, float bottom);
    // A disc of `radius` facing up at y = 0, texture coordinates across it 0 to 1.
    static MeshBuilder Disc(float radius, int segments);
    // A square one unit wide facing up at y = 0, texture coordinates 0 to 1 (u along x, v
    // along z).
    static MeshBuilder FlatSquare();
};
