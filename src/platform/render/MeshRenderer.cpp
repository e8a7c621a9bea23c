// A renderer's own material is made the first time it is asked for.
#include "platform/render/MeshRenderer.h"

namespace platform {

MeshRenderer::MeshRenderer(const MeshRenderer& other) : Component(other), sharedMaterial(other.sharedMaterial) {}

Material& MeshRenderer::material() {
    if (!sharedMaterial) {
        sharedMaterial = std::make_shared<Material>(Material::Default()->shader().name());
    } else if (!ownsMaterial_) {
        sharedMaterial = std::make_shared<Material>(*sharedMaterial);
    }
    ownsMaterial_ = true;
    return *sharedMaterial;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    sharedMaterial = std::move(material);
    ownsMaterial_ = true;
}

}  // namespace platform
