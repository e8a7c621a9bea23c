// What a hit refers to.
#include "platform/physics/Collider.h"

#include "platform/object/GameObject.h"

namespace platform {

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }
Transform& RaycastHit::transform() const { return collider->transform(); }

}  // namespace platform
