/*
 * Blocks only the pick-up of a piece while Globals::inputLock is set; a drag already under way
 * still runs on.
 */
#include "game/HumanPlayer3DAi.h"

#include "choices/Globals.h"
#include "view/Board3DAi.h"

HumanPlayer3DAi::HumanPlayer3DAi(Board& board, Board3DAi& view, platform::Camera* camera,
                                 CameraMovement* cameraMovement)
    : HumanPlayer3D(board, view, camera, cameraMovement) {}

bool HumanPlayer3DAi::InputLocked() const { return Globals::inputLock; }
