// What Instantiate copied: originals to copies, for components whose fields point into the
// copied tree (a button's label, a toggle's checkmark).
#pragma once

#include "platform/object/Component.h"

#include <type_traits>
#include <unordered_map>

namespace platform {

class GameObject;
class Transform;

class CloneMap {
public:
    // The copy of `original` when it was part of the copied tree, otherwise `original` itself
    // (a reference to something outside the tree stays as it was).
    template <class T>
    T* Remap(T* original) const {
        if constexpr (std::is_base_of_v<Component, T>) {
            auto it = components_.find(original);
            return it == components_.end() ? original : dynamic_cast<T*>(it->second);
        } else if constexpr (std::is_same_v<T, GameObject>) {
            return Find(objects_, original);
        } else {
            static_assert(std::is_same_v<T, Transform>, "only objects, transforms and components");
            return Find(transforms_, original);
        }
    }

    // The same for a Ref: a Ref into the copied tree names the copy.
    template <class T>
    Ref<T> Remap(const Ref<T>& original) const {
        return Remap(original.get());
    }

    void Add(const GameObject* original, GameObject* copy) { objects_[original] = copy; }
    void Add(const Transform* original, Transform* copy) { transforms_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }

private:
    template <class T>
    static T* Find(const std::unordered_map<const T*, T*>& map, T* original) {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }

    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Transform*, Transform*> transforms_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace platform
