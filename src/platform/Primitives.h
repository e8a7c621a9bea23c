// Ready-made scene objects: a unit quad or cube that draws and takes pointer hits.
#pragma once

#include <string>

namespace platform {

class GameObject;

enum class PrimitiveType { Quad, Cube };

// A unit quad (x-y plane, facing -z) or cube with a mesh, the default material and a box
// collider, created where GameObject::Create would put it.
GameObject& CreatePrimitive(PrimitiveType type, const std::string& name = "");

}  // namespace platform
