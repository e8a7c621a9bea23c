// One move of a reviewed game judged from the analyses of the positions before and after it:
// the mover's winning chance before and after, the points given away, the move's accuracy
// and mark, and what the engine would have played.
#pragma once

#include "core/Move.h"
#include "review/MoveMark.h"
#include "review/PositionAnalysis.h"

#include <vector>

struct MoveReview {
    int ply = 0;  // 0 for the game's first move
    Move move;
    bool byWhite = true;
    // Scores for the mover (centipawns, or Score's mate scores) and its winning chances.
    int scoreBefore = 0;
    int scoreAfter = 0;
    double chanceBefore = 50;
    double chanceAfter = 50;
    // The chance given away against the best move (0 for the engine's own move), and the
    // accuracy that comes from it.
    double drop = 0;
    double accuracy = 100;
    MoveMark mark = MoveMark::None;
    // The engine's best move in the position before, with its line and the depth searched.
    Move bestMove;
    std::vector<Move> bestLine;
    int depth = 0;
    // The position before had one good move only: its second-best move gave away at least a
    // mistake's points (known only when two lines were analysed).
    bool onlyGoodMove = false;

    // `before` is the analysis of the position the move was played in, `after` of the one it
    // led to; `fromBook` whether the move was still in the opening book.
    static MoveReview Judge(int ply, Move move, bool byWhite, const PositionAnalysis& before,
                            const PositionAnalysis& after, bool fromBook);
};
