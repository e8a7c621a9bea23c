// Draws the frame's screen-space quads (panels, pictures, glyphs) in order, batching runs of
// quads that share a texture and a clip rectangle into one draw call.
#pragma once

#include "platform/gl/GlyphAtlas.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/TextureCache.h"
#include "platform/render/DrawList.h"

#include <GLES3/gl3.h>
#include <vector>

namespace platform::gl {

class UiRenderer {
public:
    UiRenderer(TextureCache& textures, GlyphAtlas& glyphs);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(const std::vector<UiQuad>& quads, int screenWidth, int screenHeight, long frame);

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };
    struct Batch {
        GLuint texture = 0;
        bool clipped = false;
        Rect clip;
        GLsizei first = 0;
        GLsizei count = 0;
    };

    // Adds the quad's two triangles, or nothing for an empty glyph.
    void Append(const UiQuad& quad, long frame);
    void Flush(int screenWidth, int screenHeight);

    TextureCache& textures_;
    GlyphAtlas& glyphs_;
    ShaderProgram program_;
    GLint screenSize_ = -1;
    GLint texture_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace platform::gl
