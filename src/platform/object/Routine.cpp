// The one wait that needs the clock.
#include "platform/object/Routine.h"

#include "platform/Time.h"

namespace platform {

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = RoutineWait::Seconds;
    resumeAt = Time::timeAsDouble() + static_cast<double>(w.seconds);
    return {};
}

}  // namespace platform
