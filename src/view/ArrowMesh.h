// The flat arrow drawn over the board as an annotation: a shaft from the start and a head
// ending at the tip, seven vertices and five triangles in the x-y plane.
#pragma once

#include "platform/Math.h"

#include <memory>

namespace platform {
class Mesh;
}

class ArrowMesh {
public:
    // Fills `mesh` (a new one when none is given) and returns it. The shaft is `lineWidth`
    // wide; the head is 2 x lineWidth + headSize long and as wide as it is long; a pointed
    // head's back corners sweep back by 0.35 of its length. A zero-length arrow covers nothing.
    static std::shared_ptr<platform::Mesh> CreateArrowMesh(std::shared_ptr<platform::Mesh> mesh,
                                                           platform::Vector2 start, platform::Vector2 end,
                                                           float lineWidth, float headSize, bool flatHead);
};
