// What a hit refers to.
#include "Collider.h"

#include "GameObject.h"

namespace platform {

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }
Transform& RaycastHit::transform() const { return collider->transform(); }

}  // namespace platform
