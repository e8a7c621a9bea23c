// The player of the BoardPlus board (GameManagerPlus): HumanPlayer3D without the game scenes'
// log lines and sounds. Press on an own piece to pick it up and carry it over the board, let go
// over a target to move; or tap the piece, then the target.
#pragma once

#include "game/HumanPlayer3D.h"

namespace Chess::Game {

class BoardPlus;

class HumanPlayerPlus : public HumanPlayer3D {
public:
    HumanPlayerPlus(Board& board, BoardPlus& view, platform::Camera* camera, CameraMovement* cameraMovement);
};

}  // namespace Chess::Game
