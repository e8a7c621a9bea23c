// What an InputSimulator drives: a queue of input events that the next frame applies after the
// window's own, and the frame itself (the Application is one).
#pragma once

#include <functional>

namespace platform {

class InputState;

class SimulatedInputTarget {
public:
    virtual void QueueInput(std::function<void(InputState&)> event) = 0;
    // One whole frame; false once the app should stop.
    virtual bool Frame() = 0;

protected:
    ~SimulatedInputTarget() = default;
};

}  // namespace platform
