#include "game/HumanPlayer2D.h"

HumanPlayer2D::HumanPlayer2D(Board& board, BoardView& view, platform::Camera* camera)
    : HumanPlayerBase(
          board, view, camera,
          Rules{.dragFamily = false, .tapFamilyDetails = true, .resetBeforeMove = true, .logDragging = false}) {}

bool HumanPlayer2D::MapPointer(platform::Vector2 screen, platform::Vector3& squarePoint, platform::Vector3& dragPoint) {
    platform::Vector3 hitPoint;
    if (!RayHit(screen, squarePoint, hitPoint)) return false;
    dragPoint = squarePoint;
    return true;
}
