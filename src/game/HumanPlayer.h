// The drag player of a flat board seen by an orthographic camera: press on an own piece to
// pick it up, release over a target to move; or tap the piece, then the target.
#pragma once

#include "game/HumanPlayerBase.h"

class HumanPlayer : public HumanPlayerBase {
public:
    HumanPlayer(Board& board, BoardView& view, platform::Camera* camera);

protected:
    // The camera's world point under the pointer, for squares and dragging alike.
    bool MapPointer(platform::Vector2 screen, platform::Vector3& squarePoint, platform::Vector3& dragPoint) override;
};
