// The end-of-game test every game controller runs after a move, and the result of a clock
// that runs out.
#pragma once

#include "game/Result.h"

class Board;

class GameRules {
public:
    // Mate and stalemate first (no legal move), then the fifty-move rule, threefold
    // repetition and insufficient material. With `writeLog`, the move count and the check
    // state go to the developer log.
    static Result GetGameState(Board& board, bool writeLog = true);

    // Neither side can mate by any sequence of legal moves (InsufficientMaterial).
    static bool IsInsufficientMaterial(const Board& board);

    // The result when the clock of the side `whiteRanOut` names reaches zero.
    static Result TimeOut(const Board& board, bool whiteRanOut);

    // The side has nothing but its king.
    static bool HasOnlyKing(const Board& board, int colourIndex);
};
