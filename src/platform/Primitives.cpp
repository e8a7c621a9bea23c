// A primitive is an object with the built-in mesh, the default material and a fitting collider.
#include "platform/Primitives.h"

#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

GameObject& CreatePrimitive(PrimitiveType type, const std::string& name) {
    bool quad = type == PrimitiveType::Quad;
    GameObject& object = GameObject::Create(name.empty() ? (quad ? "Quad" : "Cube") : name);
    object.AddComponent<MeshFilter>().mesh = quad ? Mesh::Quad() : Mesh::Cube();
    object.AddComponent<MeshRenderer>().sharedMaterial = Material::Default();
    object.AddComponent<BoxCollider>().size = quad ? Vector3(1, 1, 0) : Vector3(1, 1, 1);
    return object;
}

}  // namespace platform
