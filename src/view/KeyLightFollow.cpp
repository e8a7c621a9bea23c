#include "view/KeyLightFollow.h"

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"

#include <cmath>

void KeyLightFollow::Follow() {
    if (!cam) return;
    const platform::Vector3 forward = cam->transform().forward();
    const float cameraTurn = glm::degrees(std::atan2(forward.x, forward.z));
    // Turned `azimuth` toward the camera's right, it travels from the player's left.
    transform().SetRotation(platform::Euler(elevation, cameraTurn + azimuth, 0));
}
