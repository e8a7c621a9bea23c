/*
 * Aims by converting the screen point to world space through the camera, without casting a ray at
 * the squares.
 */
#include "game/HumanPlayer.h"

#include "platform/render/Camera.h"

HumanPlayer::HumanPlayer(Board& board, BoardView& view, platform::Camera* camera)
    : HumanPlayerBase(board, view, camera, Rules{.tapFamilyDetails = false, .logDragging = true}) {}

HumanPlayerBase::Aim HumanPlayer::AimAt(platform::Vector2 screen) const {
    Aim aim;
    if (!cam) return aim;
    const platform::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    aim.onSquare = aim.carried = true;
    // The camera's z is dropped, so both points lie in the plane z = 0.
    aim.squarePoint = aim.carryPoint = {world.x, world.y, 0};
    return aim;
}
