// Draws the MeshFilter's mesh of its object with a material, on the object's layer.
#pragma once

#include "platform/object/Component.h"
#include "platform/render/Material.h"

#include <memory>

namespace platform {

class MeshRenderer : public Component {
public:
    using ListedAs = MeshRenderer;  // the world keeps a list of these for the renderers

    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);

    // The material as set, possibly shared with other renderers.
    std::shared_ptr<Material> sharedMaterial;
    // This renderer's own material: the first call replaces a shared one with a private copy,
    // so colouring one tile does not colour the others.
    Material& material();
    void SetMaterial(std::shared_ptr<Material> material);

private:
    bool ownsMaterial_ = false;
};

}  // namespace platform
