// Draws one camera's pass: clears its viewport as asked, then its mesh draws (sprites are
// quads with a uv rectangle) with the unlit or the lit program.
#pragma once

#include "MeshCache.h"
#include "ShaderProgram.h"
#include "TextureCache.h"
#include "platform/DrawList.h"

namespace platform::gl {

class WorldRenderer {
public:
    WorldRenderer(MeshCache& meshes, TextureCache& textures);

    void Draw(const CameraPass& pass, long frame);

private:
    void DrawMesh(const MeshDraw& draw, long frame);

    MeshCache& meshes_;
    TextureCache& textures_;
    ShaderProgram unlit_;
    ShaderProgram lit_;
};

}  // namespace platform::gl
