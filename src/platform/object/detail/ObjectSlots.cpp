// Slots are reused, serials never.
#include "platform/object/detail/ObjectSlots.h"

namespace platform::detail {

ObjectIdentity ObjectSlots::Acquire() {
    ObjectIdentity identity;
    identity.serial = ++nextSerial_;
    if (free_.empty()) {
        identity.slot = static_cast<std::uint32_t>(serials_.size());
        serials_.push_back(identity.serial);
    } else {
        identity.slot = free_.back();
        free_.pop_back();
        // Overwriting the slot's serial is what keeps identities of earlier holders from matching.
        serials_[identity.slot] = identity.serial;
    }
    return identity;
}

void ObjectSlots::Release(const ObjectIdentity& identity) {
    // Without this check a second release would put the slot in free_ twice, and two objects could
    // share it.
    if (!Holds(identity)) return;
    serials_[identity.slot] = 0;
    free_.push_back(identity.slot);
}

}  // namespace platform::detail
