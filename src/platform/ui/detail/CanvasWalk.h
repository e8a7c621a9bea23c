// The graphics of the active canvases in drawing order (canvases by sorting order, each tree
// depth-first by sibling order), with the clip rectangle the masks above them give. Drawing and
// pointer hit tests walk the same list, so what is seen on top is what takes the tap.
#pragma once

#include "platform/Math.h"

#include <vector>

namespace platform {

class Graphic;
class World;

struct CanvasItem {
    Graphic* graphic = nullptr;
    bool clipped = false;
    Rect clip;  // screen pixels
};

std::vector<CanvasItem> WalkCanvases(const World& world);

}  // namespace platform
