// The moves of the game so far in standard notation, as a chess player reads them: a row a
// move number, white's move and black's beside it, the latest rows when they do not all fit.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>
#include <vector>

namespace platform {
class Label;
}

class ScoreSheet : public platform::Component {
public:
    // Three columns, top aligned, one line a row.
    platform::Ref<platform::Label> numbers;
    platform::Ref<platform::Label> whiteMoves;
    platform::Ref<platform::Label> blackMoves;
    int maxRows = 10;

    // The game from `start` with `moves` made.
    void Show(const Board& start, const std::vector<Move>& moves);

    struct Rows {
        std::string numbers, white, black;  // one line a row
    };
    // The last `maxRows` rows of the game; a game that starts with black to move has "..."
    // for white in its first row.
    static Rows Write(const Board& start, const std::vector<Move>& moves, int maxRows);
};
