// Materials; a missing shader is reported once per material and drawn as plain colour.
#include "platform/render/Material.h"

#include "platform/Log.h"

namespace platform {

// Ties each material to a shader it does not own. Both constructors go through SetShader, which
// replaces null with "Unlit/Color".
Material::Material(const Shader* shader) : shader_(nullptr) { SetShader(shader); }

Material::Material(const std::string& shaderName) : shader_(nullptr) {
    const Shader* shader = Shader::Find(shaderName);
    if (!shader) LogError("shader \"" + shaderName + "\" does not exist; drawing with \"Unlit/Color\"");
    SetShader(shader);
}

void Material::SetShader(const Shader* shader) { shader_ = shader ? shader : Shader::Find("Unlit/Color"); }

std::shared_ptr<Material> Material::Default() {
    // Every caller shares this one object, so changing its colour changes everything drawn with
    // it.
    static const std::shared_ptr<Material> standard = [] {
        auto m = std::make_shared<Material>(Shader::Find("Standard"));
        m->name = "Default-Material";
        return m;
    }();
    return standard;
}

}  // namespace platform
