// The stronger settings' static evaluation, in centipawns from the side to move's point of
// view. Every term has a middle-game and an endgame weight, blended by the phase (the
// knights, bishops, rooks and queens left): material and piece-square tables, pawn structure
// (passed, isolated, doubled, backward, connected pawns), mobility, king safety (attacks on
// the squares round the king, the pawn shield, open files), the bishop pair, rooks on open
// files, outposts, threats and the tempo. Endgames that cannot be won without pawns are
// scaled towards a draw, and a lone king is driven to the edge. The weights are tuned on
// positions from engine games (tools/EvaluationTuner).
#pragma once

#include "engine/EvaluationTerms.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class Board;

class TaperedEvaluation {
public:
    // The phase: 1 per knight and bishop, 2 per rook, 4 per queen, at most 24 (the start).
    static constexpr int maxPhase = 24;
    // The endgame part is multiplied by scale / fullScale.
    static constexpr int fullScale = 64;

    // What the evaluation of a position consists of, for the tuner: per term White's count
    // minus Black's, the phase, the endgame scale and the untuned part.
    struct Trace {
        std::vector<std::pair<int, int>> terms;  // (term, White's count - Black's), none zero
        int phase = 0;
        int scale = fullScale;
        Weight untuned;  // the lone king's mop-up, from White's point of view
        bool whiteToMove = true;
    };

    explicit TaperedEvaluation(const EvaluationWeights& weights = tunedEvaluationWeights) : weights(weights) {}

    int Evaluate(const Board& board) const;
    // The same score, as the weights and the trace give it: (mg * phase + eg * (maxPhase -
    // phase) * scale / fullScale) / maxPhase, White's view turned to the side to move's.
    static Trace TraceOf(const Board& board);
    static int Blend(int mg, int eg, int phase, int scale);

private:
    const EvaluationWeights& weights;
};
