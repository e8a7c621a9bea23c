/*
 * Finds by search how far back the camera must stand for a box to fit the free part of the screen,
 * then puts it there. Fit is called on each update, but works only when the screen's size differs
 * from the last one it handled. A changed layout or box alone does not start a new fit.
 */
#include "view/Board3DCameraFit.h"

#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "view/CameraMovement.h"

#include <algorithm>
#include <array>
#include <cmath>

using platform::Vector3;

void Board3DCameraFit::Fit() {
    const int width = platform::Screen::width(), height = platform::Screen::height();
    if (!cam || !cameraMovement || width <= 0 || height <= 0 || (width == fittedWidth_ && height == fittedHeight_))
        return;
    fittedWidth_ = width;
    fittedHeight_ = height;
    cameraMovement->distanceBetweenCameraAndTarget = DistanceFor(width, height);
    // Placed at once, at the orientation the camera has now (before it starts: the start one).
    platform::Transform& camera = cam->transform();
    camera.SetPosition(cameraMovement->PositionFor(cameraMovement->cameraRot));
    camera.LookAt(cameraMovement->target ? cameraMovement->target->transform().position() : Vector3(0));
}

float Board3DCameraFit::DistanceFor(int screenWidth, int screenHeight) const {
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(std::max(1, screenHeight));
    // The free part of the screen, in 0..1 of each side.
    float left, right, bottom, top;
    if (aspect >= 1) {
        left = layout.landscapeSideColumn, right = 1 - layout.landscapeSideColumn;
        bottom = (1 - layout.landscapeBoardHeight) / 2, top = 1 - bottom;
    } else {
        left = (1 - layout.portraitBoardWidth) / 2, right = 1 - left;
        bottom = layout.portraitBand, top = 1 - layout.portraitBand;
    }
    const Vector3 centre =
        cameraMovement && cameraMovement->target ? cameraMovement->target->transform().position() : Vector3(0);
    // The start tilt is used instead of the camera's present one, so the distance does not depend
    // on how the player has turned the view.
    const platform::Quaternion view = platform::Euler(CameraMovement::startTilt, 0, 0);
    const float tanHalf = std::tan(glm::radians(cam ? cam->fieldOfView : 60) / 2);
    const Vector3 forward = view * Vector3(0, 0, 1), up = view * Vector3(0, 1, 0), rightAxis = view * Vector3(1, 0, 0);
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[static_cast<std::size_t>(i)] = {(i & 1) ? keepInViewMax.x : keepInViewMin.x,
                                                (i & 2) ? keepInViewMax.y : keepInViewMin.y,
                                                (i & 4) ? keepInViewMax.z : keepInViewMin.z};
    }
    // Where a point falls on the screen (0..1) with the camera `distance` back from the centre.
    auto fits = [&](float distance) {
        const Vector3 eye = centre - forward * distance;
        for (const Vector3& corner : corners) {
            const Vector3 d = corner - eye;
            const float depth = glm::dot(d, forward);
            // A corner level with the eye or behind it would divide by zero or land mirrored on
            // the screen.
            if (depth <= 0.1f) return false;
            const float x = 0.5f + glm::dot(d, rightAxis) / (depth * tanHalf * aspect) / 2;
            // At 45 degrees tanHalf is about 0.414, so at depth 10 a corner 4.14 above the axis
            // gives 0.5 + 1 / 2 = 1, the top edge.
            const float y = 0.5f + glm::dot(d, up) / (depth * tanHalf) / 2;
            if (x < left || x > right || y < bottom || y > top) return false;
        }
        return true;
    };
    // Halves the range 40 times, keeping the nearest distance known to fit in far. This relies on
    // a box that fits at one distance also fitting farther back; if no tried distance fits, the
    // result is 200.
    float near = 1, far = 200;
    for (int i = 0; i < 40; ++i) {
        const float mid = (near + far) / 2;
        (fits(mid) ? far : near) = mid;
    }
    return far;
}
