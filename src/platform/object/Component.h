// The base of everything that lives on a GameObject and is called by the frame loop.
// Override the calls you need; the loop skips nothing, so an empty override costs one call.
#pragma once

#include "platform/object/Ref.h"
#include "platform/object/Routine.h"
#include "platform/object/detail/ComponentLists.h"
#include "platform/object/detail/ObjectSlots.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class GameObject;
class Transform;
class CloneMap;

class Component {
public:
    virtual ~Component();

    GameObject& gameObject() const { return *gameObject_; }
    // A number no other component or object of this run has had, kept after destruction.
    std::uint64_t instanceId() const { return identity_.serial; }
    Transform& transform() const;
    const std::string& name() const;

    // Reads and assigns like a bool; a change moves the component in or out of the frame's
    // lists at once.
    class EnabledFlag {
    public:
        EnabledFlag(const EnabledFlag&) = delete;
        EnabledFlag& operator=(const EnabledFlag& other) { return *this = static_cast<bool>(other); }
        EnabledFlag& operator=(bool on);
        operator bool() const { return on_; }

    private:
        friend class Component;
        EnabledFlag(Component& owner, bool on) : owner_(&owner), on_(on) {}
        Component* owner_;
        bool on_;
    };

    // A disabled component gets no Start, Update, FixedUpdate, LateUpdate or OnGUI; its
    // routines keep running.
    EnabledFlag enabled{*this, true};
    bool isActiveAndEnabled() const;
    // True from the moment the component is destroyed (at once or at the end of the frame).
    bool destroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait. Refused (logged, empty handle) on an
    // object that is not active. Routines stop when the component is destroyed or its object
    // is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    // A routine may stop itself or all its siblings; it is then not resumed again.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lifecycle, in the order the frame loop calls them.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}  // immediate-mode drawing (Gui::Label) happens here
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Pointer over this object's collider (the world only sees pointers the UI did not take).
    virtual void OnPointerEnter() {}
    virtual void OnPointerOver() {}  // every frame while over
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}   // every frame while held after a press on this object
    virtual void OnPointerUp() {}     // on release, to the object that got the press
    virtual void OnPointerClick() {}  // on release over the object that got the press

    // After Instantiate: point references into the copied tree at the copies.
    virtual void OnCloned(const CloneMap& /*map*/) {}

protected:
    Component();
    // Copies keep the settings of a component, never its place in the world or its identity.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    friend class World;
    friend class detail::ComponentLists;
    template <class>
    friend class Ref;
    void EnabledChanged();

    detail::ObjectIdentity identity_;
    GameObject* gameObject_ = nullptr;
    std::function<std::unique_ptr<Component>(const Component&)> cloner_;
    // What the frame's lists need: the calls the class declares, its listed kind, and where
    // the component is listed now.
    unsigned frameCalls_ = 0;
    std::size_t listKind_ = detail::kNotListed;
    bool inKindList_ = false;
    bool pendingStart_ = false;
    bool inCallLists_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace platform
