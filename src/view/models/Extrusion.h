// A flat outline in the x-y plane made solid: pushed out along z to both sides of the plane,
// with its edges rounded off by a bevel, so the light runs smoothly over the rim as it does
// over a carved piece. The knight's head, mane and ears are made this way.
#pragma once

#include "view/models/MeshBuilder.h"

#include <vector>

class Extrusion {
public:
    // `outline`: a simple polygon (either winding). The solid spans z = -halfThickness to
    // +halfThickness; the rim's bevel is `bevel` deep in `bevelSteps` steps.
    static MeshBuilder Bevelled(std::vector<platform::Vector2> outline, float halfThickness, float bevel,
                                int bevelSteps);

    // The triangles of a simple counter-clockwise polygon (ear clipping), as index triples,
    // each counter-clockwise.
    static std::vector<std::uint32_t> Triangulate(const std::vector<platform::Vector2>& polygon);
    // Twice the signed area: positive for a counter-clockwise polygon.
    static float SignedArea2(const std::vector<platform::Vector2>& polygon);
};
