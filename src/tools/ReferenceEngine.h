// The reference engine (Debian's stockfish) asked for its best lines at a fixed depth: each
// line's score from the mover's side and its moves, as the engine protocol gives them.
#pragma once

#include "tools/ArenaEngine.h"
#include "tools/UciInfoLine.h"
#include "uci/UciProcess.h"

#include <string>
#include <vector>

namespace Chess::Testing {

struct ReferenceLine {
    int score = 0;  // centipawns; a mate in n moves UciInfoLine::mateScore - n, mated in n its negative
    std::vector<std::string> moves;  // long algebraic notation, the first is the line's move

    bool Mates() const;
    int MateIn() const;  // moves to mate when it Mates()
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
