// UI drawing: blended, no depth test, scissored where a quad is clipped.
#include "platform/gl/UiRenderer.h"

#include "platform/gl/BuiltinShaders.h"
#include "platform/gl/VertexAttribute.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::gl {

// Turns a list of UI quads into triangles and draws them in list order, joining neighbours that
// share a texture and clip into one draw call. Draw empties vertices_ and batches_, Append fills
// them quad by quad, and Flush uploads the vertices once and draws each batch as a range of them.
// The uniform locations are read from program_, so the class must declare program_ before them.
UiRenderer::UiRenderer(TextureCache& textures, GlyphAtlas& glyphs)
    : textures_(textures), glyphs_(glyphs), program_("UI", shaders::kUiVertex, shaders::kUiFragment),
      screenSize_(program_.Uniform("uScreenSize")), texture_(program_.Uniform("uTexture")) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    FloatAttribute(shaders::kUiPosition, 2, stride, offsetof(Vertex, x));
    FloatAttribute(shaders::kUiUv, 2, stride, offsetof(Vertex, u));
    FloatAttribute(shaders::kUiColor, 4, stride, offsetof(Vertex, r));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
}

void UiRenderer::Draw(const std::vector<UiQuad>& quads, int screenWidth, int screenHeight, long frame) {
    // Returns before any GL state is touched.
    if (quads.empty()) return;
    vertices_.clear();
    batches_.clear();
    for (const UiQuad& quad : quads) Append(quad, frame);
    Flush(screenWidth, screenHeight);
}

void UiRenderer::Append(const UiQuad& quad, long frame) {
    GLuint texture = 0;
    // uv per corner: bottom-left, top-left, top-right, bottom-right.
    Vector2 uv[4];
    if (quad.font) {
        GlyphAtlas::Placement p = glyphs_.Get(*quad.font, quad.glyph, quad.glyphPixelSize);
        // A glyph with no bitmap, such as a space, adds no vertices and does not split the batch
        // around it.
        if (p.texture == 0) return;
        texture = p.texture;
        // In the atlas v0 is the bitmap's top row, so the bottom corners take v1; the texture
        // branch below gives them the lower y instead.
        uv[0] = {p.u0, p.v1};
        uv[1] = {p.u0, p.v0};
        uv[2] = {p.u1, p.v0};
        uv[3] = {p.u1, p.v1};
    } else {
        texture = textures_.Get(quad.texture, frame);
        const Rect& r = quad.uv;
        uv[0] = {r.x, r.y};
        uv[1] = {r.x, r.yMax()};
        uv[2] = {r.xMax(), r.yMax()};
        uv[3] = {r.xMax(), r.y};
    }

    // Only the last batch is compared, because blending depends on order: textures A, B, A make
    // three batches, not two.
    const bool sameState = !batches_.empty() && batches_.back().texture == texture &&
                           batches_.back().clipped == quad.clipped &&
                           (!quad.clipped || batches_.back().clip == quad.clip);
    if (!sameState) {
        Batch batch;
        batch.texture = texture;
        batch.clipped = quad.clipped;
        batch.clip = quad.clip;
        // Counted in vertices: after two quads in earlier batches, this one starts at 12.
        batch.first = static_cast<GLsizei>(vertices_.size());
        batches_.push_back(batch);
    }
    const Color& c = quad.color;
    auto corner = [&](int i) {
        vertices_.push_back({quad.corners[i].x, quad.corners[i].y, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a});
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2, hence six vertices a quad.
    corner(0), corner(1), corner(2);
    corner(0), corner(2), corner(3);
    batches_.back().count += 6;
}

void UiRenderer::Flush(int screenWidth, int screenHeight) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that covering an opaque pixel keeps it opaque: 0.5 over 1 gives
    // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, screenWidth, screenHeight);

    program_.Use();
    glUniform2f(screenSize_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    // The sampler takes the number of the texture unit, 0 for GL_TEXTURE0.
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);

    for (const Batch& batch : batches_) {
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // Rounds outwards so partly covered pixels stay visible: a clip from 10.4 to 20.2
            // becomes x 10 and width 11. GL rejects negative sizes, so an inverted clip is held at
            // 0.
            const GLint x = static_cast<GLint>(std::floor(batch.clip.x));
            const GLint y = static_cast<GLint>(std::floor(batch.clip.y));
            const GLint x1 = static_cast<GLint>(std::ceil(batch.clip.xMax()));
            const GLint y1 = static_cast<GLint>(std::ceil(batch.clip.yMax()));
            glScissor(x, y, std::max(x1 - x, 0), std::max(y1 - y, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    // The scissor test would also limit later clears and framebuffer copies, so it does not stay
    // on after the last clipped batch.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace platform::gl
