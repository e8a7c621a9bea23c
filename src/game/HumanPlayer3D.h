// The player of the 3D pass-and-play scene "Human3D" (and the 3D book viewer): drag a piece to
// its target over the board, or tap it (or its square), then the target. A ray from the camera
// picks the tile or piece model under the finger. One finger also turns the camera: a press
// that picks a piece up keeps the camera still, and any other press counts as a tap only when
// it is lifted without having moved further than the tap threshold (TapTurnGesture), so turning
// the camera never chooses a target.
#pragma once

#include "game/HumanPlayerBase.h"
#include "platform/object/Ref.h"

class Board3DView;
class CameraMovement;

class HumanPlayer3D : public HumanPlayerBase {
public:
    // Without `cameraMovement` every release is a tap.
    HumanPlayer3D(Board& board, Board3DView& view, platform::Camera* camera, CameraMovement* cameraMovement);

protected:
    HumanPlayer3D(Board& board, Board3DView& view, platform::Camera* camera, CameraMovement* cameraMovement,
                  Rules rules);

    Aim AimAt(platform::Vector2 screen) const override { return AimAlongRay(screen); }
    // A release is a tap only when its press turned no camera; the tap is where it was pressed.
    PointerInput ReadPointer() override;
    // The press is the board's: the camera does not turn for it.
    void PieceLifted() override;

private:
    platform::Ref<CameraMovement> cameraMovement;
};
