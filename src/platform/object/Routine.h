// Routines: functions that run across frames. A component starts one with StartRoutine; inside,
// `co_await WaitForSeconds{s}`, `co_await NextFrame{}` or `co_await EndOfFrame{}` hands control
// back to the frame loop, which resumes the routine at the right point of a later frame.
#pragma once

#include "platform/object/Coroutine.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

// Resume after `seconds` of game time, at the routine point of the first frame that reaches it
// (never in the frame that asked, even for 0 seconds).
struct WaitForSeconds {
    float seconds = 0;
};
// Resume at the routine point of the next frame (after Update, before LateUpdate).
struct NextFrame {};
// Resume after this frame has been drawn; asked from an end-of-frame resume, the next frame's end.
struct EndOfFrame {};

enum class RoutineWait { None, Seconds, NextFrame, EndOfFrame };

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double resumeAt = 0;  // game time, for Seconds
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(NextFrame) {
            wait = RoutineWait::NextFrame;
            return {};
        }
        Awaiter await_transform(EndOfFrame) {
            wait = RoutineWait::EndOfFrame;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Names a started routine so its component can stop it; 0 names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace platform
