#include "game/HumanPlayer.h"

#include "platform/render/Camera.h"

HumanPlayer::HumanPlayer(Board& board, BoardView& view, platform::Camera* camera)
    : HumanPlayerBase(
          board, view, camera,
          Rules{.dragFamily = true, .tapFamilyDetails = false, .resetBeforeMove = false, .logDragging = true}) {}

bool HumanPlayer::MapPointer(platform::Vector2 screen, platform::Vector3& squarePoint, platform::Vector3& dragPoint) {
    if (!cam) return false;
    const platform::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    squarePoint = dragPoint = {world.x, world.y, 0};
    return true;
}
