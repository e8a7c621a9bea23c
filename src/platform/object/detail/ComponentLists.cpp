// A component's place in the lists follows from its flags; the lists stay sorted by creation,
// so inserting and removing are a binary search and a move of the entries behind it.
#include "platform/object/detail/ComponentLists.h"

#include "platform/object/GameObject.h"

#include <algorithm>
#include <utility>

namespace platform::detail {

namespace {
// The object's id decides first, so a component added late still sorts with its object: object 3,
// component 90 comes before object 5, component 40. The binary searches below need these ids to
// stay fixed while a component is listed.
bool CreatedBefore(const Component* a, const Component* b) {
    std::uint64_t objectA = a->gameObject().instanceId(), objectB = b->gameObject().instanceId();
    return objectA != objectB ? objectA < objectB : a->instanceId() < b->instanceId();
}

void Insert(std::vector<Component*>& list, Component* component) {
    list.insert(std::lower_bound(list.begin(), list.end(), component, CreatedBefore), component);
}

void Erase(std::vector<Component*>& list, Component* component) {
    auto it = std::lower_bound(list.begin(), list.end(), component, CreatedBefore);
    // lower_bound yields a position even when the component is absent; the pointer check keeps a
    // neighbour from being erased.
    if (it != list.end() && *it == component) list.erase(it);
}

const std::vector<Component*> kEmpty;
}  // namespace

std::size_t NewListKind() {
    static std::size_t next = 0;
    return next++;
}

// Compares the wanted state with the flags kept on the component and edits a list only where they
// differ, so repeated calls neither duplicate nor lose entries.
void ComponentLists::Refresh(Component& c) {
    const bool active = c.awoken_ && !c.destroyed_ && c.gameObject_->activeInHierarchy();
    const bool inPlay = active && c.enabled;

    // Kind lists follow active, not inPlay: a disabled component on an active object stays listed.
    if (c.listKind_ != kNotListed && active != c.inKindList_) {
        if (kinds_.size() <= c.listKind_) kinds_.resize(c.listKind_ + 1);
        active ? Insert(kinds_[c.listKind_], &c) : Erase(kinds_[c.listKind_], &c);
        c.inKindList_ = active;
    }
    const bool pending = inPlay && !c.started_;
    if (pending != c.pendingStart_) {
        pending ? Insert(pendingStarts_, &c) : Erase(pendingStarts_, &c);
        c.pendingStart_ = pending;
    }
    // started_ separates this from pending, so a component gets no frame calls while it waits for
    // Start.
    const bool called = inPlay && c.started_;
    if (called != c.inCallLists_) {
        // Bit i of the mask belongs to calls_[i]: a mask of 6 means lists 1 and 2, Update and
        // LateUpdate.
        for (std::size_t i = 0; i < kFrameCallCount; ++i)
            if (c.frameCalls_ & (1u << i)) called ? Insert(calls_[i], &c) : Erase(calls_[i], &c);
        c.inCallLists_ = called;
    }
}

const std::vector<Component*>& ComponentLists::WithCall(FrameCall call) const { return calls_[IndexOf(call)]; }

const std::vector<Component*>& ComponentLists::OfKind(std::size_t kind) const {
    return kind < kinds_.size() ? kinds_[kind] : kEmpty;
}

// Components that become pending while the caller works through the result enter a fresh list.
// Clearing the flag lets a later Refresh queue one that has still not started.
std::vector<Component*> ComponentLists::TakePendingStarts() {
    std::vector<Component*> due = std::exchange(pendingStarts_, {});
    for (Component* c : due) c->pendingStart_ = false;
    return due;
}

}  // namespace platform::detail
