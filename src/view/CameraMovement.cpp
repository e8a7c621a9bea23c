// The camera reads the pointer once per frame (in Update): a drag of so many pixels turns it
// by the same angle however the frame's time falls on the fixed steps.
#include "view/CameraMovement.h"

#include "core/DevLog.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

using platform::Input;
using platform::Vector3;

void CameraMovement::Awake() {
    // A camera already assigned is kept; the main camera only fills an empty reference.
    if (!mainCamera) mainCamera = platform::Camera::main();
}

void CameraMovement::Start() {
    // The orbit's radius is measured from where the two objects stand at the start. If either is
    // missing, the distance keeps the value it was given.
    if (mainCamera && target) {
        distanceBetweenCameraAndTarget =
            glm::length(mainCamera->transform().position() - target->transform().position());
    }
    // Both modes' tilts are set, so the opening view is the same whichever rotateMethod is active.
    // Once a press has set startingPos, the angles are left as they are.
    if (!startingPos) {
        rotX = startTilt;
        swipeDirection.y = startTilt;
        DevLog::Log("Here.......");
    }
    cameraRot = WantedRotation();
    PlaceCamera();
}

void CameraMovement::Update() {
    const bool turning = gesture_.Read().turning;
    if (rotateMethod == RotateMethod::Mouse) {
        MouseRotate(turning);
    } else {
        TouchRotate(turning);
    }
}

void CameraMovement::MouseRotate(bool turning) {
    if (Input::GetMouseButton(0)) {
        startingPos = true;
        if (turning) {
            rotX -= Input::GetAxis("Mouse Y") * mouseRotateSpeed;
            rotY += Input::GetAxis("Mouse X") * mouseRotateSpeed;
        }
    }
    // Clamped every frame, pressed or not, so a tilt written from outside is held to the limits
    // too.
    rotX = std::clamp(rotX, minXRotAngle, maxXRotAngle);
}

// At the default speed a pixel is worth 17.5 / 60, about 0.29 degrees, so a 100-pixel drag turns
// the camera about 29.
void CameraMovement::TouchRotate(bool turning) {
    if (Input::touchCount() == 1) {
        touch = Input::GetTouch(0);
        startingPos = true;
        if (touch.phase == platform::TouchPhase::Began) {
            DevLog::Log("Touch Began");
        } else if (touch.phase == platform::TouchPhase::Moved && turning) {
            // The drag's length turns the camera, however many frames it took.
            swipeDirection -= touch.deltaPosition * (touchRotateSpeed / speedFrameRate);
        } else if (touch.phase == platform::TouchPhase::Ended) {
            DevLog::Log("Touch Ended");
        }
    }
    // Two or more fingers are a pinch: they zoom and do not turn.
    swipeDirection.y = std::clamp(swipeDirection.y, minXRotAngle, maxXRotAngle);
}

platform::Quaternion CameraMovement::WantedRotation() const {
    const bool touchMode = rotateMethod == RotateMethod::Touch;
    const float tilt = touchMode ? swipeDirection.y : rotX;
    const float turn = touchMode ? -swipeDirection.x : rotY;
    return platform::Euler(tilt, turn, 0);
}

Vector3 CameraMovement::PositionFor(platform::Quaternion rotation) const {
    const Vector3 centre = target ? target->transform().position() : Vector3(0);
    // Unrotated, the camera stands behind the centre on negative z. A tilt of 40 at distance 10
    // puts it about 6.4 up and 7.7 back.
    return centre + rotation * Vector3(0, 0, -distanceBetweenCameraAndTarget);
}

void CameraMovement::LateUpdate() {
    // With slerpValue at 0.25, a half turn has 135 degrees left after one frame and about 101
    // after two.
    cameraRot = platform::Slerp(cameraRot, WantedRotation(), slerpValue);
    PlaceCamera();
}

void CameraMovement::PlaceCamera() {
    if (!mainCamera) return;
    platform::Transform& camera = mainCamera->transform();
    camera.SetPosition(PositionFor(cameraRot));
    camera.LookAt(target ? target->transform().position() : Vector3(0));
}

void CameraMovement::SetCamPos() {
    platform::Camera* camera = mainCamera ? mainCamera.get() : platform::Camera::main();
    if (camera) camera->transform().SetPosition({0, 0, -distanceBetweenCameraAndTarget});
}

// Writes the turn for both modes and leaves the tilt alone. cameraRot is not touched, so
// LateUpdate swings the camera round gradually.
void CameraMovement::FaceSide(bool white) {
    tick = white;
    const float side = white ? 0.0f : 180.0f;
    rotY = side;
    swipeDirection.x = side;
}

bool CameraMovement::FacesWhite() const {
    const float turn = rotateMethod == RotateMethod::Touch ? -swipeDirection.x : rotY;
    // The cosine copes with a turn that has wrapped: 370 degrees counts as 10, white's side. The
    // wanted turn is read, not the smoothed one, so the answer changes as soon as FaceSide is
    // called.
    return std::cos(glm::radians(turn)) >= 0;
}
