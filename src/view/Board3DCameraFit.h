// Keeps the 3D board framed: on every change of the screen's size it sets how far the orbiting
// camera stands from the board, so that, seen at the start tilt, the board with its pieces and
// trays fills the part of the screen the HUD leaves free (the same shares as the flat board:
// columns beside it in landscape, bands above and below in portrait).
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "view/Board2DLayout.h"

namespace platform {
class Camera;
}
class CameraMovement;

class Board3DCameraFit : public platform::Component {
public:
    Board2DLayout layout;
    platform::Ref<platform::Camera> cam;
    platform::Ref<CameraMovement> cameraMovement;
    // The box that must stay in view, world space.
    platform::Vector3 keepInViewMin{0, 0, 0};
    platform::Vector3 keepInViewMax{0, 0, 0};

    Board3DCameraFit() = default;
    Board3DCameraFit(const Board3DCameraFit&) = delete;

    void Update() override { Fit(); }
    // Fits now when the screen's size differs from the last fit.
    void Fit();
    // The distance from the board's centre at which the box fills the free part of a screen
    // of this size.
    float DistanceFor(int screenWidth, int screenHeight) const;

private:
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
};
