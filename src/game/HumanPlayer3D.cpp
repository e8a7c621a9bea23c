#include "game/HumanPlayer3D.h"

#include "view/Board3D.h"
#include "view/CameraMovement.h"

HumanPlayer3D::HumanPlayer3D(Board& board, Board3D& view, platform::Camera* camera, CameraMovement* cameraMovement)
    : HumanPlayer2D(board, view, camera), cameraMovement(cameraMovement) {}

PointerInput HumanPlayer3D::ReadPointer() const {
    PointerInput pointer = PointerInput::Read();
    if (!cameraMovement) return pointer;
    const TapTurnGesture::Frame& gesture = cameraMovement->gesture().Read();
    // The tap family reads a press and the frames it is held; a tap is both, once.
    pointer.pressed = gesture.tapped;
    pointer.held = gesture.tapped;
    pointer.released = false;
    if (gesture.tapped) pointer.position = gesture.tapPosition;
    return pointer;
}
