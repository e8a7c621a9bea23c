// Zoom on the 3D board: the mouse wheel, or two fingers pinching, change the main camera's
// field of view, which stays between 35 and 60 degrees. Spreading the fingers (or turning the
// wheel up, as in maps and 3D programs) narrows the view and brings the board closer. Input
// comes through input actions bound by path, as the input system delivers it between frames.
#pragma once

#include "platform/input/InputAction.h"
#include "platform/object/Component.h"

#include <memory>

class PinchScrollDetection : public platform::Component {
public:
    static constexpr float minFieldOfView = 35;
    static constexpr float maxFieldOfView = 60;
    // The wheel reports one a notch here; `speed` counts in the input system's scroll units,
    // 120 a notch.
    static constexpr float scrollUnitsPerNotch = 120;

    float speed = 0.01f;          // degrees per unit of scroll or of finger distance
    float previousMagnitude = 0;  // the finger distance at the last pinch step; 0: no pinch
    int touchCount = 0;           // fingers down, of the first two
    // An action whose first binding's path is logged at start (set in the scene).
    std::shared_ptr<platform::InputAction> test;

    PinchScrollDetection() = default;
    PinchScrollDetection(const PinchScrollDetection&) = delete;

    void Start() override;
    void OnDestroy() override;

    // The main camera's vertical field of view, moved by `increment` degrees and kept in range.
    void CameraZoom(float increment);
    // The field of view the camera started with.
    void ResetZoom();

private:
    float startFieldOfView_ = 0;
    std::unique_ptr<platform::InputAction> scroll;
    std::unique_ptr<platform::InputAction> touch0Press;
    std::unique_ptr<platform::InputAction> touch1Press;
    std::unique_ptr<platform::InputAction> touch0Position;
    std::unique_ptr<platform::InputAction> touch1Position;
};
