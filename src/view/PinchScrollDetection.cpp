/*
 * Turns wheel and two-finger input into steps of the main camera's field of view. Start binds the
 * input actions; their callbacks share `touchCount` and `previousMagnitude`, and both kinds of
 * input end in CameraZoom, which applies the limits. OnDestroy drops the actions, whose callbacks
 * hold `this`.
 */
#include "view/PinchScrollDetection.h"

#include "core/DevLog.h"
#include "platform/render/Camera.h"

#include <algorithm>

using platform::InputAction;
using platform::InputActionType;

void PinchScrollDetection::Start() {
    if (const platform::Camera* camera = platform::Camera::main()) startFieldOfView_ = camera->fieldOfView;
    scroll = std::make_unique<InputAction>("Scroll", InputActionType::Value, "<Mouse>/Scroll");
    // The wheel turned up (away from the hand) comes closer.
    scroll->performed.Add(
        [this](InputAction& action) { CameraZoom(-action.ReadVector2().y * scrollUnitsPerNotch * speed); });
    scroll->Enable();

    DevLog::Log("Path" + (test && !test->bindings().empty() ? test->bindings().front().path : std::string()));

    auto press = [this](std::unique_ptr<InputAction>& action, const char* path) {
        action = std::make_unique<InputAction>(path, InputActionType::Button, path);
        action->started.Add([this](InputAction&) { touchCount += 1; });
        // Lifting either finger forgets the distance, so the next pinch measures afresh instead of
        // jumping from the old one.
        action->canceled.Add([this](InputAction&) {
            touchCount -= 1;
            previousMagnitude = 0;
        });
        action->Enable();
    };
    press(touch0Press, "<Touchscreen>/touch0/press");
    press(touch1Press, "<Touchscreen>/touch1/press");

    touch0Position = std::make_unique<InputAction>("Touch 0", InputActionType::Value, "<Touchscreen>/touch0/position");
    touch0Position->Enable();
    touch1Position = std::make_unique<InputAction>("Touch 1", InputActionType::Value, "<Touchscreen>/touch1/position");
    // Steps come only when the second finger moves; the first finger's movement is picked up at
    // that moment. A spread from 300 to 400 narrows the view by 1 degree.
    touch1Position->performed.Add([this](InputAction& second) {
        if (touchCount < 2) return;
        const float magnitude = glm::length(touch0Position->ReadVector2() - second.ReadVector2());
        // The first step of a pinch only measures: the view changes from the next one.
        if (previousMagnitude == 0) previousMagnitude = magnitude;
        CameraZoom(-(magnitude - previousMagnitude) * speed);
        previousMagnitude = magnitude;
    });
    touch1Position->Enable();
}

void PinchScrollDetection::OnDestroy() {
    for (auto* action : {&scroll, &touch0Press, &touch1Press, &touch0Position, &touch1Position}) action->reset();
}

void PinchScrollDetection::ResetZoom() {
    platform::Camera* camera = platform::Camera::main();
    // Zero means Start found no main camera, so there is nothing to restore.
    if (camera && startFieldOfView_ > 0) camera->fieldOfView = startFieldOfView_;
}

void PinchScrollDetection::CameraZoom(float increment) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    camera->fieldOfView = std::clamp(camera->fieldOfView + increment, minFieldOfView, maxFieldOfView);
}
