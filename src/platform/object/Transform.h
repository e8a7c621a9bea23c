// Where an object is: local position, rotation and scale relative to its parent, and the
// parent/child tree. World values are derived from the chain of parents on every call.
#pragma once

#include "platform/Math.h"

#include <string>
#include <vector>

namespace platform {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    // Tree. With worldPositionStays the object keeps its world placement under the new parent;
    // otherwise it keeps its local values. A parent in another scene moves the object there.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    std::size_t childCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const { return *children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name; "a/b" walks down the tree. Inactive children are found too.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Local values.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 lossyScale() const;

    Vector3 forward() const;  // +z of the object in world space
    Vector3 right() const;    // +x
    Vector3 up() const;       // +y

    // Turns by Euler degrees about the object's own axes (Self) or the world axes.
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    // Points +z at `target`, keeping +y toward `worldUp`.
    void LookAt(Vector3 target, Vector3 worldUp = kUp);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;  // rotation only
    Vector3 InverseTransformDirection(Vector3 world) const;

private:
    friend class GameObject;
    friend class World;
    void Detach();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace platform
