// How a player's games look to a reviewer: an outside engine (Debian's stockfish) at a fixed
// depth scores the best move and the move played in every position the player moved in, past
// the opening, and the player's figures are those a game review gives: the average loss per
// move (scores held within ±10 pawns, as reviews do, so that a won or lost game does not
// swamp the rest), the share of moves that lose a piece or more (3 pawns), the mates in one
// missed, and the one-move blunders: moves losing 3 pawns or more to a capture or a mate
// that comes at once.
#pragma once

#include "tools/ArenaEngine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Chess::Testing {

struct MistakeReviewPlan {
    ArenaEngine engine;
    std::vector<std::string> games;  // PGN files
    int depth = 12;
    int skipPlies = 8;  // the opening the games were started from
    int concurrency = 1;
};

struct PlayerMistakes {
    int moves = 0;
    long long totalLoss = 0;  // centipawns
    int piecesLost = 0;       // moves losing 3 pawns or more
    int matesInOne = 0;       // positions where a mate in one was there
    int matesInOneMissed = 0;
    int oneMoveBlunders = 0;

    double AverageLoss() const { return moves > 0 ? static_cast<double>(totalLoss) / moves : 0; }
};

class MistakeReview {
public:
    static constexpr int heldWithin = 1000;  // centipawns
    static constexpr int pieceLoss = 300;

    // Each player's figures, by the name in the games' White and Black tags; `progress`
    // hears now and then how far it has got.
    static std::map<std::string, PlayerMistakes> Review(const MistakeReviewPlan& plan,
                                                        const std::function<void(const std::string&)>& progress);
};

}  // namespace Chess::Testing
