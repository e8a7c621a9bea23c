/*
 * Reads the pointer with its taps decided by the camera movement's gesture, the same gesture it
 * claims when a piece is lifted.
 */
#include "game/HumanPlayer3D.h"

#include "view/Board3DView.h"
#include "view/CameraMovement.h"

HumanPlayer3D::HumanPlayer3D(Board& board, Board3DView& view, platform::Camera* camera, CameraMovement* cameraMovement)
    : HumanPlayer3D(board, view, camera, cameraMovement, Rules{.tapFamilyDetails = true, .logDragging = false}) {}

HumanPlayer3D::HumanPlayer3D(Board& board, Board3DView& view, platform::Camera* camera, CameraMovement* cameraMovement,
                             Rules rules)
    : HumanPlayerBase(board, view, camera, rules), cameraMovement(cameraMovement) {}

PointerInput HumanPlayer3D::ReadPointer() {
    PointerInput pointer = PointerInput::Read();
    // Without a camera movement the pointer's own tapped flag stands.
    if (!cameraMovement) return pointer;
    const TapTurnGesture::Frame& gesture = cameraMovement->gesture().Read();
    pointer.tapped = gesture.tapped;
    // Only a tap takes the gesture's position; on other frames the pointer's own position is kept,
    // so a drag still follows it.
    if (gesture.tapped) pointer.position = gesture.tapPosition;
    return pointer;
}

void HumanPlayer3D::PieceLifted() {
    if (cameraMovement) cameraMovement->gesture().Claim();
}
