// A suite of tactical positions in EPD form, one position a line: the position's first four
// FEN fields, then "bm" with the one move that is far better than any other (in standard
// notation), an "id" and a comment "c0" saying how much better it was found to be.
#pragma once

#include "core/Move.h"

#include <string>
#include <vector>

namespace Chess::Testing {

struct TacticsPosition {
    std::string fen;       // a full FEN (the move counters added when read)
    std::string bestMove;  // standard notation
    std::string id;
    std::string comment;

    Move BestMove() const;  // the legal move bestMove names; throws std::runtime_error when none
};

class TacticsSuite {
public:
    // Throws std::runtime_error naming the file and the line that cannot be read.
    static std::vector<TacticsPosition> Read(const std::string& path);
    static std::string Line(const TacticsPosition& position);
};

}  // namespace Chess::Testing
