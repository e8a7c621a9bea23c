// The player of the 3D scene against the computer ("Ai3D"): HumanPlayer3D, except that it
// picks nothing up while Globals.inputLock is set, from the moment a move is made until the
// view has shown it.
#pragma once

#include "game/HumanPlayer3D.h"

class Board3DAi;

class HumanPlayer3DAi : public HumanPlayer3D {
public:
    HumanPlayer3DAi(Board& board, Board3DAi& view, platform::Camera* camera, CameraMovement* cameraMovement);

protected:
    bool InputLocked() const override;
};
