// The table behind Ref: every live GameObject and Component holds a slot, and the slot holds
// the serial of its holder (0 while free). A Ref keeps the slot and the serial it was made for
// and yields its object only while they still match, so neither a reused slot nor memory
// reused at the same address is ever taken for the object that was there before. Serials
// count up from 1 for the whole run and are never handed out twice. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::detail {

struct ObjectIdentity {
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;  // 0: no identity
};

class ObjectSlots {
public:
    static ObjectIdentity Acquire();
    // Frees the slot when `identity` still holds it (a second release does nothing); the
    // identity keeps its serial.
    static void Release(const ObjectIdentity& identity);
    static bool Holds(const ObjectIdentity& identity) {
        return identity.serial != 0 && identity.slot < serials_.size() && serials_[identity.slot] == identity.serial;
    }

private:
    static inline std::vector<std::uint64_t> serials_;
    static inline std::vector<std::uint32_t> free_;
    static inline std::uint64_t nextSerial_ = 0;
};

}  // namespace platform::detail
