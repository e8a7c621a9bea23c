// Routines belong to their component; the frame loop's scheduler runs them.
#include "platform/object/Component.h"

#include "platform/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"

namespace platform {

Component::Component() : identity_(detail::ObjectSlots::Acquire()) {}

Component::Component(const Component& other) : enabled(other.enabled), identity_(detail::ObjectSlots::Acquire()) {}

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
