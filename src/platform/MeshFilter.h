// Holds the mesh a MeshRenderer on the same object draws.
#pragma once

#include "Component.h"
#include "Mesh.h"

#include <memory>

namespace platform {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace platform
