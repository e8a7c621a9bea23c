// The base of every player: a source of moves for one colour that the game controller tells
// when its turn begins, steps every frame, and hears from through onMoveChosen.
#pragma once

#include "core/Move.h"
#include "engine/Notification.h"

class Player {
public:
    Notification<Move> onMoveChosen;

    virtual ~Player() = default;

    // The per-frame step, called on the player to move while the game is being played.
    virtual void Update() = 0;
    // Called once each time this player's turn begins.
    virtual void NotifyTurnToMove() = 0;

protected:
    // Raises onMoveChosen when anybody listens.
    virtual void ChoseMove(Move move);
};
