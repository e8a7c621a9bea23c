// Everything one frame draws, in the order to draw it, made by the platform from the loaded
// scenes; a renderer only turns it into GPU work. Pointers stay valid during Render only;
// cache GPU data by id() and version(), and drop entries not seen for a while.
#pragma once

#include "platform/Math.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Font;
class Mesh;
class Texture;

struct MeshDraw {
    const Mesh* mesh = nullptr;
    Matrix4x4 model{1.0f};
    Color color = Color::White();
    const Texture* texture = nullptr;  // none: white
    Rect uvRect{0, 0, 1, 1};           // uv' = uvRect.xy + uv * uvRect.size (sprites)
    bool lit = false;                  // the directional light applies
    Color specular = Color::Black();   // lit only: highlight colour (black: none)
    float shininess = 32;
    bool transparent = false;  // alpha-blended, drawn without depth writes
};

struct CameraPass {
    Rect viewport;  // pixels, from the bottom left
    bool clearColor = true;
    bool clearDepth = true;
    Color background;
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Vector3 lightDirection{0, -1, 0};  // where the light travels, world space, unit length
    Color lightColor = Color::White();
    Color ambient;                    // from above
    Color groundAmbient;              // from below
    Vector3 cameraPosition{0, 0, 0};  // world space, for highlights
    // Opaque draws first (any order works with the depth test), then transparent ones farthest
    // first; already sorted.
    std::vector<MeshDraw> draws;
};

// A screen-space quad, drawn with blending and no depth test.
struct UiQuad {
    // Screen pixels from the bottom left: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> corners{};
    Color color = Color::White();
    // A picture: `texture` with `uv` (0..1, from the bottom left); none: plain colour.
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    // A glyph instead: the renderer rasterises `glyph` of `font` at `glyphPixelSize` (see
    // Font::RasterizeGlyph), keeps it in its atlas and maps the bitmap onto the corners; the
    // corners already span exactly the glyph's box. `color` tints its coverage.
    const Font* font = nullptr;
    char32_t glyph = 0;
    int glyphPixelSize = 0;
    // Drawn only inside this rectangle of screen pixels, when set.
    bool clipped = false;
    Rect clip;
};

struct DrawList {
    int screenWidth = 0;
    int screenHeight = 0;
    Color clearColor = Color::Black();  // the screen before any camera draws
    std::vector<CameraPass> cameras;    // by camera depth
    std::vector<UiQuad> ui;             // canvases by sorting order, then immediate-mode GUI

    // Empties the list for the next frame, keeping its storage: `cameraCount` default passes
    // with no draws are left for the frame drawer to fill in.
    void Reset(std::size_t cameraCount);
};

}  // namespace platform
