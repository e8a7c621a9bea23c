// The rules of a match game: whether a peer's move is legal, and when the game is over and
// how: mate, stalemate, threefold repetition, the fifty-move rule, insufficient material, or
// the ply cap.
#pragma once

#include "core/Board.h"
#include "core/Move.h"

#include <string>

namespace Chess::Testing {

struct MatchReferee {
    struct Outcome {
        bool over = false;
        std::string result;  // "1-0", "0-1" or "1/2-1/2" once over
        std::string reason;  // "checkmate", "stalemate", ...
    };

    // Whether `move` is one of the legal moves of the position: moves from peers are checked
    // before they touch a board.
    static bool IsLegal(Board& board, Move move);
    // The state of the game after the last move made on `board`.
    static Outcome Judge(Board& board, int maxPlies);
    // Why engines cannot play on from the position: a side without its king (an engine
    // program needs both, and may crash without one) or a game already over there. Empty
    // when they can.
    static std::string Unplayable(Board& board);
};

}  // namespace Chess::Testing
