/*
 * Fixes the base player's rules: family details on tap, no drag logging.
 */
#include "game/HumanPlayer2D.h"

HumanPlayer2D::HumanPlayer2D(Board& board, BoardView& view, platform::Camera* camera)
    : HumanPlayerBase(board, view, camera, Rules{.tapFamilyDetails = true, .logDragging = false}) {}
