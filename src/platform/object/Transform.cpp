// World placement from the chain of parents; every setter works on the local values.
#include "platform/object/Transform.h"

#include "platform/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

// Leaves the local values alone, so the world placement changes with the lost parent unless the
// caller restores it, as SetParent does.
void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse both itself and its descendants, either of which would close a loop and make the walks
// up the chain endless.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        LogError("'" + gameObject_->name + "' cannot become a child of itself or of its own child");
        return;
    }
    if (parent && parent->gameObject().isTemplate() != gameObject_->isTemplate()) {
        LogError("'" + gameObject_->name + "': templates and scene objects do not mix in one tree");
        return;
    }
    // Taken before the relink: the world values are computed through parent_, so after Detach they
    // would already describe another placement.
    bool wasActive = gameObject_->activeInHierarchy();
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    Detach();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);

    // Without a World the tree is still relinked, but no scene move or activity change is passed
    // on. A null parent leaves the object in its present scene.
    World* world = World::CurrentOrNull();
    if (parent && world && &parent->gameObject().scene() != &gameObject_->scene())
        world->MoveToScene(*gameObject_, parent->gameObject().scene());
    if (worldPositionStays) {
        // These setters convert through parent_, so they must run after the new parent is linked.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1);
        // World scale 6 under a parent scale of 2 gives local 3. An axis where the parent's scale
        // is 0 takes the world value undivided.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    // Comes last, so the World sees the new parent, scene and placement.
    if (world) world->ActiveChanged(*gameObject_, wasActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts the siblings without this one, since it is removed before the clamp: in a, b,
// c, moving a to 1 gives b, a, c, and moving it to 5 clamps to 2 and gives b, c, a.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The count is one past the last place; the clamp in SetSiblingIndex brings it back to the
    // end.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(const std::string& path) const {
    std::size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject_->name != head || child->gameObject_->destroyed()) continue;
        if (slash == std::string::npos) return child;
        // When this child lacks the rest of the path the loop goes on, so "a/b" can still be found
        // under a second child named a.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::SetLocalRotation(Quaternion q) { localRotation_ = glm::normalize(q); }

Vector3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Euler(degrees); }

Matrix4x4 Transform::localToWorldMatrix() const {
    // Applied right to left: scale, rotation, then translation. An unrotated root at x 5 with
    // scale 2 takes local x 1 to 7.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// The local position is a point in the parent's space, so this object's own rotation and scale
// play no part.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left to solve for
    // local; normalizing removes rounding drift.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }

// Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale it can
// differ from what the matrix does.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vector3 Transform::forward() const { return rotation() * kForward; }
Vector3 Transform::right() const { return rotation() * kRight; }
Vector3 Transform::up() const { return rotation() * kUp; }

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Euler(eulerDegrees);
    // A turn multiplied on the right acts about the object's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self) localRotation_ = glm::normalize(localRotation_ * turn);
    else SetRotation(turn * rotation());
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    // A Self offset is rotated but not scaled: (0, 0, 1) moves one world unit along forward even
    // at scale 2.
    SetPosition(position() + (relativeTo == Space::Self ? rotation() * offset : offset));
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 direction = target - position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (glm::length(direction) > 0) SetRotation(LookRotation(direction, worldUp));
}

// The 1 as fourth component lets the matrix's translation take effect.
Vector3 Transform::TransformPoint(Vector3 local) const { return Vector3(localToWorldMatrix() * Vector4(local, 1)); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1));
}

Vector3 Transform::TransformDirection(Vector3 local) const { return rotation() * local; }
Vector3 Transform::InverseTransformDirection(Vector3 world) const { return glm::inverse(rotation()) * world; }

}  // namespace platform
