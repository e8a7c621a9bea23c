// The analysis board's words: the engine's lines (depth, each line's score from white's side
// and its moves in standard notation) and the moves played on the board with their side lines,
// the position shown picked out, in the HUD's rich text.
#pragma once

#include "core/Board.h"
#include "game/review/ReviewText.h"
#include "notation/MoveTree.h"
#include "review/LiveAnalysis.h"

#include <string>

class AnalysisText {
public:
    // A line shows at most this many moves.
    static constexpr std::size_t lineMoves = 8;

    // What the engine has found in `position`: while it is off, how to start it; while it has
    // not finished its first depth, that it is thinking; then "Depth 14 · 1.2M nodes" and a
    // row a line. A position without a legal move says why.
    static std::string Lines(const Board& position, const LiveAnalysis::Snapshot& found, bool engineOn,
                             const ReviewText::Colours& colours);
    // The moves of the tree as movetext with the side lines in parentheses, the move that led
    // to `shown` picked out, cut at spaces to about `most` characters around it.
    static std::string Moves(const MoveTree& tree, int shown, std::size_t most, const ReviewText::Colours& colours);
    // "1.2M nodes", "35k nodes", "800 nodes".
    static std::string Nodes(std::int64_t nodes);
};
