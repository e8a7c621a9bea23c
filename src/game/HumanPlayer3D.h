// The tap player of the 3D pass-and-play scene "Human3D" (and the 3D book viewer): tap an own
// piece, or its square, to see its targets, tap a target to move, as HumanPlayer2D does. A
// ray from the camera picks the tile or piece model under the finger. One finger also turns
// the camera: a press counts as a tap only when it is lifted without having moved further
// than the tap threshold (TapTurnGesture), so turning the camera never selects a piece.
#pragma once

#include "game/HumanPlayer2D.h"
#include "platform/object/Ref.h"

class Board3D;
class CameraMovement;

class HumanPlayer3D : public HumanPlayer2D {
public:
    // Without `cameraMovement` every press is a tap.
    HumanPlayer3D(Board& board, Board3D& view, platform::Camera* camera, CameraMovement* cameraMovement);

protected:
    // A press and its hold in the frame its tap ends, at the point it was pressed.
    PointerInput ReadPointer() const override;

private:
    platform::Ref<CameraMovement> cameraMovement;
};
