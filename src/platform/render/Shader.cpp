// The built-in shaders.
#include "platform/render/Shader.h"

#include <array>

namespace platform {

// Compares the name, case included, with a static table built on the first call, so a returned
// pointer stays valid until the program exits.
const Shader* Shader::Find(const std::string& name) {
    static const std::array<Shader, 4> builtIn = {
        Shader("Unlit/Color", false, false),
        Shader("Unlit/Transparent", false, true),
        Shader("Sprites/Default", false, true),
        Shader("Standard", true, false),
    };
    for (const Shader& shader : builtIn)
        if (shader.name() == name) return &shader;
    return nullptr;
}

}  // namespace platform
