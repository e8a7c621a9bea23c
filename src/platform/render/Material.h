// How a mesh is drawn: a shader, a colour and an optional texture.
#pragma once

#include "platform/Math.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace platform {

class Material {
public:
    // A null shader (a failed Shader::Find) falls back to "Unlit/Color" with a logged error.
    explicit Material(const Shader* shader);
    // Shorthand for Material(Shader::Find(name)).
    explicit Material(const std::string& shaderName);

    std::string name;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;  // none: plain colour
    // Lit shader only: the colour of the light's highlight (black: a matte surface, no
    // highlight) and how tight it is (higher: smaller and sharper). Surfaces with a highlight
    // also take a faint sheen of the sky at grazing angles.
    Color specular = Color::Black();
    float shininess = 32;
    // Draw order among transparent draws at the same distance (higher draws later).
    int renderQueue = 0;

    const Shader& shader() const { return *shader_; }
    void SetShader(const Shader* shader);

    // The material new primitives get: "Standard", white.
    static std::shared_ptr<Material> Default();

private:
    const Shader* shader_;
};

}  // namespace platform
