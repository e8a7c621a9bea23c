// One game between two engine programs from an opening: the rules decide (the referee's mate,
// stalemate, repetition, fifty moves, insufficient material, the ply cap), or an engine
// loses by an illegal or missing move, by going away, or on time; optionally a game is
// given up for one side once both engines agree that it is lost.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "tools/ArenaEngine.h"
#include "uci/UciProcess.h"

#include <string>
#include <vector>

namespace Chess::Testing {

struct ArenaOpening {
    std::string fen;          // empty: the standard start
    std::vector<Move> moves;  // played from it before the engines take over
    Board StartPosition() const;
};

struct ArenaGameRules {
    ArenaLimits limits;
    int maxPlies = 400;
    // Given up for a side once both engines have scored it this far behind (centipawns) for
    // this many moves each; 0: never.
    int resignScore = 0;
    int resignMoves = 4;
};

struct ArenaGameRecord {
    Board startPosition;
    std::vector<Move> moves;   // the opening's and the engines'
    std::string result = "*";  // "1-0", "0-1" or "1/2-1/2"
    std::string reason;        // "checkmate", "time forfeit by Quill", ...
    bool timeForfeit = false;
    // The longest and the average time an engine took for a move, by colour (ms).
    int longestMoveMillis[2] = {0, 0};
    long long totalMoveMillis[2] = {0, 0};
    int numMoves[2] = {0, 0};
};

class ArenaGame {
public:
    // `white` and `black` are running and have answered "uci" with their options set.
    static ArenaGameRecord Play(UciProcess& white, const std::string& whiteName, UciProcess& black,
                                const std::string& blackName, const ArenaOpening& opening, const ArenaGameRules& rules);
    // Starts the engine, sends "uci" and its options, and waits for "uciok" and "readyok".
    // Throws std::runtime_error when it does not answer.
    static void Prepare(UciProcess& process, const ArenaEngine& engine);
};

}  // namespace Chess::Testing
