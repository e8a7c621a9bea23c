// A reference to a GameObject or a Component that is safe to keep across frames: get() yields
// the object while it lives and nullptr from the moment it is destroyed (Destroy at the end of
// its frame, DestroyImmediate at once, a scene unload), even after its memory is reused. Keep
// a Ref in anything that outlives the frame (a field, a routine's local across a wait, a
// handler's capture); raw pointers and references are for use within one frame.
#pragma once

#include "platform/object/detail/ObjectSlots.h"

#include <cstddef>
#include <type_traits>

namespace platform {

class Component;
class GameObject;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        static_assert(std::is_base_of_v<Component, T> || std::is_same_v<std::remove_const_t<T>, GameObject>,
                      "a Ref names a GameObject or a Component");
        if (object) {
            object_ = object;
            identity_ = IdentityOf(*object);
        }
    }
    Ref(T& object) : Ref(&object) {}
    // A Ref to a derived component is a Ref to its base.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : object_(other.get()), identity_(other.identity_) {}

    // The object, or nullptr once it is destroyed (or when the Ref names nothing).
    T* get() const { return detail::ObjectSlots::Holds(identity_) ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // Only on a Ref that yields an object (check it first).
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void Reset() { *this = Ref(); }

    // Refs are equal when they yield the same object now: two Refs to destroyed objects are
    // equal to each other and to nullptr.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* object) const { return get() == object; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <class>
    friend class Ref;

    // Read where the Ref is made from an object, so T need only be declared where a Ref<T> is.
    template <class U>
    static const detail::ObjectIdentity& IdentityOf(const U& object) {
        using Owner = std::conditional_t<std::is_same_v<std::remove_const_t<U>, GameObject>, GameObject, Component>;
        return static_cast<const Owner&>(object).identity_;
    }

    T* object_ = nullptr;
    detail::ObjectIdentity identity_;
};

}  // namespace platform
