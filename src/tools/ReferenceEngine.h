// The reference engine (Debian's stockfish) asked for its best lines at a fixed depth: each
// line's score from the mover's side and its moves, as the engine protocol gives them.
#pragma once

#include "tools/ArenaEngine.h"
#include "uci/UciProcess.h"

#include <string>
#include <vector>

namespace Chess::Testing {

struct ReferenceLine {
    static constexpr int mateScore = 30000;

    int centipawns = 0;
    int mateIn = 0;                  // moves to mate: above 0 the mover mates, below 0 the mover is mated
    std::vector<std::string> moves;  // long algebraic notation, the first is the line's move

    // One scale for both: a mate in n is mateScore - n, being mated in n is -mateScore + n.
    int Score() const;
    bool Mates() const { return mateIn > 0; }
};

class ReferenceEngine {
public:
    // Starts the program with its options and `lines` best lines wanted (MultiPV).
    ReferenceEngine(const ArenaEngine& engine, int lines);

    // Forgets what earlier searches found (between unrelated positions).
    void NewGame();
    // The best lines of the position after `moves` (long algebraic) from `fen`, best first,
    // from the last report of each at `depth`; none when the side to move has no move.
    // Throws std::runtime_error when the program stops answering.
    std::vector<ReferenceLine> Lines(const std::string& fen, const std::vector<std::string>& moves, int depth);

private:
    std::string name;
    UciProcess process;
};

}  // namespace Chess::Testing
