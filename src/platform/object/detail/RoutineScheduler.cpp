// Routine bookkeeping. A routine is only ever destroyed while it is suspended: a stop asked for
// while it runs (a routine stopping itself or its siblings) takes effect when it next waits.
#include "platform/object/detail/RoutineScheduler.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

#include <algorithm>

namespace platform {

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    entries_.push_back({++nextId_, &owner, routine.Release()});
    std::uint64_t id = nextId_;
    Resume(id);
    return {id};
}

void RoutineScheduler::Resume(std::uint64_t id) {
    Entry* entry = Find(id);
    if (!entry || entry->stopRequested) return;
    Routine::Handle handle = entry->handle;
    handle.promise().wait = RoutineWait::None;
    entry->running = true;
    handle.resume();
    entry = Find(id);  // the vector may have grown while the routine ran
    entry->running = false;
    if (auto error = handle.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            LogError(std::string("routine of '") + entry->owner->name() + "' failed: " + e.what());
        } catch (...) {
            LogError("routine of '" + entry->owner->name() + "' failed");
        }
        Remove(id);
        return;
    }
    if (handle.done() || entry->stopRequested) {
        Remove(id);
        return;
    }
    // Frame waits count frames (never resumed in the frame that asked); end-of-frame waits count
    // end-of-frame passes (asked during one, they wait for the next).
    entry->queuedPass = handle.promise().wait == RoutineWait::EndOfFrame ? endOfFramePass_ : Time::frameCount();
}

void RoutineScheduler::Remove(std::uint64_t id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return;
    Routine::Handle handle = it->handle;
    entries_.erase(it);
    handle.destroy();  // locals of the routine are destroyed here; they may not start routines
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    Entry* entry = Find(routine.id);
    if (!entry) return;
    if (entry->running) entry->stopRequested = true;
    else Remove(routine.id);
}

void RoutineScheduler::StopAll(const Component& owner) {
    std::vector<std::uint64_t> ids;
    for (const Entry& e : entries_)
        if (e.owner == &owner) ids.push_back(e.id);
    for (std::uint64_t id : ids) Stop({id});
}

void RoutineScheduler::StopEverything() {
    while (!entries_.empty()) {
        Routine::Handle handle = entries_.back().handle;
        entries_.pop_back();
        handle.destroy();
    }
}

void RoutineScheduler::ResumeFrameRoutines(double now) {
    std::vector<std::uint64_t> due;
    for (const Entry& e : entries_) {
        if (e.running || e.queuedPass >= Time::frameCount()) continue;
        const auto& promise = e.handle.promise();
        // Seconds are given as floats: within a microsecond counts as reached, so 0.1 s after
        // 0.02 s is reached at five 0.02 s frames later, not six.
        bool ready = promise.wait == RoutineWait::NextFrame ||
                     (promise.wait == RoutineWait::Seconds && now + 1e-6 >= promise.resumeAt);
        if (ready) due.push_back(e.id);
    }
    for (std::uint64_t id : due) Resume(id);
}

void RoutineScheduler::ResumeEndOfFrameRoutines() {
    ++endOfFramePass_;
    std::vector<std::uint64_t> due;
    for (const Entry& e : entries_)
        if (!e.running && e.queuedPass < endOfFramePass_ && e.handle.promise().wait == RoutineWait::EndOfFrame)
            due.push_back(e.id);
    for (std::uint64_t id : due) Resume(id);
}

}  // namespace platform
