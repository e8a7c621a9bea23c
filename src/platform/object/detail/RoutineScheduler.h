// Keeps the started routines and resumes each at the point of the frame its wait names.
// Part of the frame loop; game code goes through Component::StartRoutine.
#pragma once

#include "platform/object/Routine.h"

#include <cstdint>
#include <vector>

namespace platform {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    void StopEverything();

    // After Update: routines waiting for the next frame, and those whose seconds are up.
    void ResumeFrameRoutines(double now);
    // After rendering: routines waiting for the end of the frame.
    void ResumeEndOfFrameRoutines();

    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        Routine::Handle handle;
        bool running = false;
        bool stopRequested = false;
        long queuedPass = 0;  // the frame, or end-of-frame pass, in which it last suspended
    };

    Entry* Find(std::uint64_t id);
    // Runs one routine to its next wait; removes it when it finished, failed or was stopped.
    void Resume(std::uint64_t id);
    void Remove(std::uint64_t id);

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
    long endOfFramePass_ = 0;
};

}  // namespace platform
