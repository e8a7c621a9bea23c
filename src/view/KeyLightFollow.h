// Keeps the key light over the player's shoulder: it turns round the board with the camera, so
// whichever side the camera is on, the pieces facing the player are lit the same way and show
// their form (a light fixed to one side would leave the other player looking at their shadowed
// backs). It shines down at `elevation` degrees from `azimuth` degrees to the camera's left.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Camera;
}

class KeyLightFollow : public platform::Component {
public:
    platform::Ref<platform::Camera> cam;
    float elevation = 52;
    float azimuth = 30;

    KeyLightFollow() = default;
    KeyLightFollow(const KeyLightFollow&) = delete;

    void LateUpdate() override { Follow(); }
    void Follow();
};
