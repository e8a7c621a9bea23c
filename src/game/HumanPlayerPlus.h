// The drag player of the BoardPlus board (GameManagerPlus): press on an own piece to pick it
// up and carry it over the board, release over a target to move; or tap the piece, then the
// target. Squares are picked by a ray from the camera, from the tile or model it hits; the
// carried piece follows the point the ray meets, and the ray looks past the piece it carries.
// A press that picks a piece up is the board's: the camera does not turn for it.
#pragma once

#include "game/HumanPlayerBase.h"
#include "platform/object/Ref.h"

class CameraMovement;

namespace Chess::Game {

class BoardPlus;

class HumanPlayerPlus : public HumanPlayerBase {
public:
    HumanPlayerPlus(Board& board, BoardPlus& view, platform::Camera* camera, CameraMovement* cameraMovement);

    void Update() override;

protected:
    // The square is the hit object's position, the carried piece follows the hit point.
    bool MapPointer(platform::Vector2 screen, platform::Vector3& squarePoint, platform::Vector3& dragPoint) override;

private:
    platform::Ref<BoardPlus> view;
    platform::Ref<CameraMovement> cameraMovement;
};

}  // namespace Chess::Game
