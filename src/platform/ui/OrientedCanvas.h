// Lays a canvas out in 1920x1080 reference units on a screen held sideways and 1080x1920
// upright, so text and buttons keep their size on a phone held either way.
#pragma once

#include "platform/object/Component.h"

namespace platform {

class OrientedCanvas : public Component {
public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

}  // namespace platform
