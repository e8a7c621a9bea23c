// Draws one camera's pass: clears its viewport as asked, then its mesh draws (sprites are
// quads with a uv rectangle) with the unlit or the lit program.
#pragma once

#include "platform/gl/MeshCache.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/TextureCache.h"
#include "platform/render/DrawList.h"

#include <string>

namespace platform::gl {

class WorldRenderer {
public:
    WorldRenderer(MeshCache& meshes, TextureCache& textures);

    void Draw(const CameraPass& pass, long frame);

private:
    // A world program and its uniform locations (-1 for the light's in the unlit program).
    struct Program {
        Program(const std::string& name, const char* fragmentSource);
        ShaderProgram shader;
        GLint viewProjection, model, normalMatrix, uvRect, color, texture;
        GLint lightDirection, lightColor, ambient, groundAmbient, cameraPosition, specular, shininess;
    };

    void DrawMesh(const MeshDraw& draw, long frame);

    MeshCache& meshes_;
    TextureCache& textures_;
    Program unlit_;
    Program lit_;
};

}  // namespace platform::gl
