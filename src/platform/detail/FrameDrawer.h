// Assembles the frame's DrawList from the loaded scenes: one pass per active camera (its
// layers' mesh and sprite renderers, opaque first, then transparent farthest first), then the
// canvases, then what OnGUI draws.
#pragma once

namespace platform {

struct DrawList;
class World;

void DrawFrame(World& world, int screenWidth, int screenHeight, DrawList& out);

}  // namespace platform
