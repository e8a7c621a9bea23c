// World drawing. Opaque draws cull back faces: front faces wind clockwise on screen, or
// counter-clockwise under a mirroring (negative) scale. Transparent draws (sprites, which flip
// by mirroring) show both sides.
#include "platform/gl/WorldRenderer.h"

#include "platform/gl/BuiltinShaders.h"
#include "platform/render/Mesh.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace platform::gl {

// Draws a pass with two programs that share one vertex shader and differ in their fragment shader.
// Draw sets the viewport, the clears and the uniforms that hold for the whole pass, then hands the
// draws to DrawMesh in list order. DrawMesh sets blending, depth writes and culling anew for each
// mesh it draws, so no draw depends on the state left by the one before. Uniform values stay with
// their program, so switching between the two keeps what Draw set.
WorldRenderer::Program::Program(const std::string& name, const char* fragmentSource)
    : shader(name, shaders::kWorldVertex, fragmentSource), viewProjection(shader.Uniform("uViewProjection")),
      model(shader.Uniform("uModel")), normalMatrix(shader.Uniform("uNormalMatrix")), uvRect(shader.Uniform("uUvRect")),
      color(shader.Uniform("uColor")), texture(shader.Uniform("uTexture")),
      lightDirection(shader.Uniform("uLightDirection")), lightColor(shader.Uniform("uLightColor")),
      ambient(shader.Uniform("uAmbient")), groundAmbient(shader.Uniform("uGroundAmbient")),
      cameraPosition(shader.Uniform("uCameraPosition")), specular(shader.Uniform("uSpecular")),
      shininess(shader.Uniform("uShininess")) {}

WorldRenderer::WorldRenderer(MeshCache& meshes, TextureCache& textures)
    : meshes_(meshes), textures_(textures), unlit_("Unlit/Color", shaders::kUnlitFragment),
      lit_("Standard", shaders::kLitFragment) {}

void WorldRenderer::Draw(const CameraPass& pass, long frame) {
    const auto x = static_cast<GLint>(std::lround(pass.viewport.x));
    const auto y = static_cast<GLint>(std::lround(pass.viewport.y));
    const auto w = static_cast<GLsizei>(std::lround(pass.viewport.width));
    const auto h = static_cast<GLsizei>(std::lround(pass.viewport.height));
    // A viewport that rounds to nothing, such as a width of 0.4, skips the clears as well as the
    // draws.
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // Clears stay inside the camera's part of the screen.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    GLbitfield clear = 0;
    if (pass.clearColor) {
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (pass.clearDepth) {
        // glClear obeys the depth mask, and a transparent draw leaves the mask off. Without this
        // line the old depth values could survive the clear.
        glDepthMask(GL_TRUE);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two draws at exactly the same depth the later one in the list
    // covers the earlier.
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    const Matrix4x4 viewProjection = pass.projection * pass.view;
    for (const Program* program : {&unlit_, &lit_}) {
        program->shader.Use();
        glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform1i(program->texture, 0);
    }
    // These calls write to the program in use, which is lit_ because it comes last in the loop
    // above. Keep that order, or call Use again here.
    glUniform3f(lit_.lightDirection, pass.lightDirection.x, pass.lightDirection.y, pass.lightDirection.z);
    glUniform3f(lit_.lightColor, pass.lightColor.r, pass.lightColor.g, pass.lightColor.b);
    glUniform3f(lit_.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
    glUniform3f(lit_.groundAmbient, pass.groundAmbient.r, pass.groundAmbient.g, pass.groundAmbient.b);
    glUniform3f(lit_.cameraPosition, pass.cameraPosition.x, pass.cameraPosition.y, pass.cameraPosition.z);
    for (const MeshDraw& draw : pass.draws) DrawMesh(draw, frame);
    glBindVertexArray(0);
}

void WorldRenderer::DrawMesh(const MeshDraw& draw, long frame) {
    if (!draw.mesh || draw.mesh->triangles().empty()) return;
    const glm::mat3 linear(draw.model);
    if (draw.transparent) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that blending onto an opaque target keeps it opaque: source
        // alpha 0.5 over 1 gives 0.5 + 1 x 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent draws are still tested against the depth buffer but don't write to it, so
        // they can't hide what is drawn after them.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        // A negative determinant means an odd number of mirrored axes: scale (-1, 1, 1) gives -1
        // and turns the winding round, while (-1, -1, 1) gives 1 and keeps it.
        glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
    }
    const Program& program = draw.lit ? lit_ : unlit_;
    program.shader.Use();
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: for scale
    // (2, 1, 1) it scales normals by (0.5, 1, 1).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(draw.model));
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(program.uvRect, draw.uvRect.x, draw.uvRect.y, draw.uvRect.width, draw.uvRect.height);
    glUniform4f(program.color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
    if (draw.lit) {
        glUniform3f(program.specular, draw.specular.r, draw.specular.g, draw.specular.b);
        glUniform1f(program.shininess, draw.shininess);
    }
    glBindTexture(GL_TEXTURE_2D, textures_.Get(draw.texture, frame));
    const MeshCache::GpuMesh& gpu = meshes_.Bind(*draw.mesh, frame);
    // The null pointer is offset zero in the index buffer of the bound mesh, so Bind has to come
    // before this call.
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace platform::gl
