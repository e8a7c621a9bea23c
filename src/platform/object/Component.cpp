// Routines belong to their component; the frame loop's scheduler runs them.
#include "platform/object/Component.h"

#include "platform/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"

namespace platform {

// Ties a component to its GameObject and the running World. Construction takes an identity slot
// and destruction gives it back. A change of the enabled flag reaches World::Refresh, while
// routine calls go to the World's scheduler with this component as their owner.
Component::Component() : identity_(detail::ObjectSlots::Acquire()) {}

// frameCalls_ and listKind_ are copied because AddComponent sets them, and the cloner builds a
// copy without it. gameObject_ stays null and the lifecycle flags start at their defaults.
Component::Component(const Component& other)
    : enabled(*this, other.enabled), identity_(detail::ObjectSlots::Acquire()), frameCalls_(other.frameCalls_),
      listKind_(other.listKind_) {}

Component::EnabledFlag& Component::EnabledFlag::operator=(bool on) {
    if (on != on_) {
        on_ = on;
        owner_->EnabledChanged();
    }
    return *this;
}

// With no World, or before the component has an object, only the flag itself changes.
void Component::EnabledChanged() {
    if (World* world = World::CurrentOrNull(); world && gameObject_) world->Refresh(*this);
}

Component::~Component() { detail::ObjectSlots::Release(identity_); }

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name; }

bool Component::isActiveAndEnabled() const {
    return enabled && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy() || gameObject_->isTemplate()) {
        LogError("a routine cannot start on '" + (gameObject_ ? gameObject_->name : std::string("?")) +
                 "': the object is not active");
        return {};
    }
    return World::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) World::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() { World::Current().routines().StopAll(*this); }

}  // namespace platform
