// Turns a profile about the vertical axis, as a wood turner makes a chess piece: the profile's
// x is the radius and its y the height, running from the foot's centre out, up and in to the
// top. Smooth runs get smooth normals; a sharp knot of the profile is a crease.
#pragma once

#include "view/models/MeshBuilder.h"
#include "view/models/ProfileCurve.h"

class Lathe {
public:
    // `segments` around the axis; the profile is sampled about every `step` units.
    static MeshBuilder Turn(const ProfileCurve& profile, int segments, float step);
};
