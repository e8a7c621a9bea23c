// The player of a flat board seen by an orthographic camera (the viewers' and the scene-less
// controller's): drag a piece to its target, or tap it, then the target. The camera's world
// point under the pointer is both the square's point and where a carried piece is drawn.
#pragma once

#include "game/HumanPlayerBase.h"

class HumanPlayer : public HumanPlayerBase {
public:
    HumanPlayer(Board& board, BoardView& view, platform::Camera* camera);

protected:
    Aim AimAt(platform::Vector2 screen) const override;
};
