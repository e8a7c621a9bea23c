// The tap player of the flat game scenes: tap an own piece to see its targets, tap a target
// to move. Squares are picked by a ray from the camera onto the square objects.
#pragma once

#include "game/HumanPlayerBase.h"

class HumanPlayer2D : public HumanPlayerBase {
public:
    HumanPlayer2D(Board& board, BoardView& view, platform::Camera* camera);

protected:
    // The centre of the square (or piece) object the ray hits.
    bool MapPointer(platform::Vector2 screen, platform::Vector3& squarePoint, platform::Vector3& dragPoint) override;
};
