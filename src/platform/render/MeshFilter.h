// Holds the mesh a MeshRenderer on the same object draws.
#pragma once

#include "platform/object/Component.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace platform {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace platform
