/*
 * Builds the player through HumanPlayer3D's protected constructor, the one that takes Rules, with
 * both rule flags off.
 */
#include "game/HumanPlayerPlus.h"

#include "view/BoardPlus.h"

namespace Chess::Game {

HumanPlayerPlus::HumanPlayerPlus(Board& board, BoardPlus& view, platform::Camera* camera,
                                 CameraMovement* cameraMovement)
    : HumanPlayer3D(board, view, camera, cameraMovement, Rules{.tapFamilyDetails = false, .logDragging = false}) {}

}  // namespace Chess::Game
