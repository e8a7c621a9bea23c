// The lists the frame loop walks instead of every object: the components waiting for Start,
// those that declare each frame call (FixedUpdate, Update, LateUpdate, OnGUI), and, per listed
// kind (a class that names itself in `using ListedAs = ...;`, such as Camera or Collider), the
// components of that kind on active objects. The world refreshes a component's place when it
// wakes, is enabled or disabled, its object is activated, deactivated or moved under another
// parent, it starts, and when it is destroyed; so a frame costs what is active, not what is
// loaded. Each list keeps the order the objects were created in (components of one object in
// the order they were added). Main thread only.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace platform {

class Component;

namespace detail {

enum FrameCall : unsigned { kFixedUpdate = 1u << 0, kUpdate = 1u << 1, kLateUpdate = 1u << 2, kOnGUI = 1u << 3 };
constexpr std::size_t kFrameCallCount = 4;
constexpr std::size_t IndexOf(FrameCall call) {
    return static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(call)));
}

// The frame calls T declares, found when T is added: a call is declared when &T::Call names
// another class's function than Component's own. A call T declares out of reach (private)
// counts as declared.
template <class T, class Base>
constexpr unsigned FrameCallsOf() {
    unsigned calls = 0;
    using Call = void (Base::*)();
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Call>; }) calls |= kFixedUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Call>; }) calls |= kUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Call>; }) calls |= kLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnGUI), Call>; }) calls |= kOnGUI;
    return calls;
}

// A number per listed kind, handed out at its first use.
std::size_t NewListKind();
template <class Listed>
std::size_t ListKindOf() {
    static const std::size_t kind = NewListKind();
    return kind;
}
constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

// The components of one listed kind, as pointers to that kind.
template <class T>
class ListedView {
public:
    explicit ListedView(const std::vector<Component*>& list) : list_(&list) {}

    struct iterator {
        std::vector<Component*>::const_iterator at;
        T* operator*() const { return static_cast<T*>(*at); }
        iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator!=(const iterator& other) const { return at != other.at; }
    };
    iterator begin() const { return {list_->begin()}; }
    iterator end() const { return {list_->end()}; }

private:
    const std::vector<Component*>* list_;
};

class ComponentLists {
public:
    // Puts the component into the lists its state calls for and takes it out of the others.
    void Refresh(Component& component);

    const std::vector<Component*>& WithCall(FrameCall call) const;
    const std::vector<Component*>& OfKind(std::size_t kind) const;
    // The components waiting for Start, taken out of the list.
    std::vector<Component*> TakePendingStarts();

private:
    std::array<std::vector<Component*>, kFrameCallCount> calls_;
    std::vector<std::vector<Component*>> kinds_;
    std::vector<Component*> pendingStarts_;
};

}  // namespace detail
}  // namespace platform
