// Reads the movetext of a game (standard algebraic notation) back into moves, replaying it
// from its start position and matching each token against the legal moves.
#pragma once

#include "core/Board.h"
#include "core/Move.h"

#include <climits>
#include <string>
#include <vector>

class PGNLoader {
public:
    // Where a read stopped before the end of the movetext: the token, its index among the
    // move tokens (0 = the first move) and why it was not read.
    struct Stop {
        bool stopped = false;
        std::string token;
        int moveIndex = -1;
        std::string reason;
    };

    // Move numbers, results ("1-0", "0-1", "1/2-1/2", "*") and empty pieces are skipped; a
    // number glued to its move ("1.e4", "12...Nc6") leaves the move. The read ends, logging
    // it, at the first token that is not a move in standard notation, that matches no legal
    // move, or that matches more than one; it returns the moves before it.
    static std::vector<Move> MovesFromPGN(const std::string& pgn, int maxPlyCount = INT_MAX, Stop* stop = nullptr);
    // The same for a game that starts from another position (a game with a FEN tag pair).
    static std::vector<Move> MovesFromPGN(const Board& startPosition, const std::string& pgn, int maxPlyCount = INT_MAX,
                                          Stop* stop = nullptr);

private:
    static std::vector<Move> MovesFromAlgebraic(Board board, const std::vector<std::string>& algebraicMoves,
                                                Stop* stop);
    // The move, or the invalid move with `reason` saying why there is none.
    static Move MoveFromAlgebraic(Board& board, const std::string& algebraicMove, std::string& reason);
};
