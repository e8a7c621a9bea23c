// The player of the flat game scenes: drag a piece to its target, or tap it, then the target.
// Squares are picked by a ray from the camera onto the square objects.
#pragma once

#include "game/HumanPlayerBase.h"

class HumanPlayer2D : public HumanPlayerBase {
public:
    HumanPlayer2D(Board& board, BoardView& view, platform::Camera* camera);

protected:
    Aim AimAt(platform::Vector2 screen) const override { return AimAlongRay(screen); }
};
