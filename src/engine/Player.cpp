// Handing a chosen move to whoever listens.
#include "engine/Player.h"

void Player::ChoseMove(Move move) {
    if (onMoveChosen.HasHandlers()) onMoveChosen.Invoke(move);
}
