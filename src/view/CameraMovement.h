// The orbiting camera of the 3D board: it stays on a sphere round `target` (the board's
// centre), always looking at it, and eases toward the wanted angles a fraction of the way each
// frame. One finger, or the mouse with the left button held, turns it round the board and tilts
// it; the tilt stays between minXRotAngle and maxXRotAngle, so it never dips under the board
// or past straight overhead, and the turn wraps freely. The game controllers turn it to the
// other player's side by writing rotY and swipeDirection.x.
//
// A press turns the camera only once it has moved past the tap threshold (TapTurnGesture);
// shorter presses are taps on the board, and the camera does not move for them.
#pragma once

#include "platform/Math.h"
#include "platform/input/InputState.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "view/TapTurnGesture.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

enum class RotateMethod { Mouse = 0, Touch = 1 };

class CameraMovement : public platform::Component {
public:
    // The start tilt, in degrees.
    static constexpr float startTilt = 40;
    // The touch speed is given as the turn a pixel's move makes at this frame rate; a drag turns
    // the camera by its length alone, at any frame rate.
    static constexpr float speedFrameRate = 60;

    bool tick = false;
    platform::Ref<platform::GameObject> target;
    platform::Ref<platform::Camera> mainCamera;
    float mouseRotateSpeed = 0.8f;   // degrees per unit of the mouse axes
    float touchRotateSpeed = 17.5f;  // degrees = pixels moved x this / speedFrameRate
    float slerpValue = 0.25f;        // share of the remaining turn made each frame
    // Touch on devices that report touches (set in the scene from Input::touchSupported()).
    RotateMethod rotateMethod = RotateMethod::Mouse;
    // Touch mode: x is the turn round the board (negated when applied), y the tilt, degrees.
    platform::Vector2 swipeDirection{0, 0};
    // The camera's smoothed orientation; set to the wanted one when the component starts, so
    // the first frame is already well placed.
    platform::Quaternion cameraRot = platform::Identity();
    platform::Touch touch;
    float distanceBetweenCameraAndTarget = 0;
    float minXRotAngle = 16;
    float maxXRotAngle = 89;
    // Mouse mode: tilt and turn in degrees.
    float rotX = 0;
    float rotY = 0;
    bool startingPos = false;

    CameraMovement() = default;
    CameraMovement(const CameraMovement&) = delete;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The camera is on white's half of the way round the board (its turn within a quarter of a
    // circle either way of white's side), however the player has turned it.
    bool FacesWhite() const;
    void LateUpdate() override;

    // Puts the camera at (0, 0, -distanceBetweenCameraAndTarget): the action of a control.
    void SetCamPos();
    // Sends the camera round to white's side (a turn of 0 degrees, tick set) or black's (180).
    void FaceSide(bool white);
    // The orientation the angles ask for: tilt about x, then turn about y, no roll.
    platform::Quaternion WantedRotation() const;
    // Where the camera stands for an orientation.
    platform::Vector3 PositionFor(platform::Quaternion rotation) const;
    // Whether presses are taps or turns; the 3D board players read it too.
    TapTurnGesture& gesture() { return gesture_; }

private:
    void MouseRotate(bool turning);
    void TouchRotate(bool turning);
    void PlaceCamera();

    TapTurnGesture gesture_;
};
