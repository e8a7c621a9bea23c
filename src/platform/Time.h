// Game time as the frame loop keeps it. Inside FixedUpdate, deltaTime is the fixed step.
#pragma once

namespace platform {

class Time {
public:
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    // Seconds of game time since the application started, at the start of this frame.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    // Frames begun so far; 1 during the first frame.
    static long frameCount() { return frameCount_; }
    // Seconds of game time advanced by fixed steps.
    static float fixedTime() { return static_cast<float>(fixedTime_); }

private:
    friend class Application;
    static inline float deltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0;
    static inline double fixedTime_ = 0;
    static inline long frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace platform
