// Drives input in tests and scripted runs: each call queues events that the next frame sees,
// whatever backend the application runs on.
#pragma once

#include "platform/input/InputState.h"
#include "platform/input/SimulatedInputTarget.h"

#include <string>
#include <vector>

namespace platform {

class InputSimulator {
public:
    explicit InputSimulator(SimulatedInputTarget& app) : app_(app) {}

    void MovePointer(Vector2 screenPosition);
    void PressButton(int button = 0);
    void ReleaseButton(int button = 0);
    void Scroll(Vector2 delta);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TypeText(const std::string& utf8);
    int BeginTouch(Vector2 position);  // returns the slot the finger will take
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);

    // Whole gestures that run frames: move there and press (one frame), release (one frame).
    void Tap(Vector2 screenPosition, int button = 0);
    // Press and release a key over two frames.
    void Stroke(KeyCode key);

private:
    SimulatedInputTarget& app_;
    std::vector<bool> touchSlots_;  // slots the simulated fingers hold, as the frame will see them
};

}  // namespace platform
