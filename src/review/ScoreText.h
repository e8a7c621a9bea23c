// Scores as a player reads them, from white's side: pawns with a sign ("+0.35", "-1.20"),
// a mate to come in moves ("#3" white mates, "#-2" black mates), a mate on the board ("1-0",
// "0-1").
#pragma once

#include <string>

class ScoreText {
public:
    // `score` is for the side to move (centipawns, or Score's mate scores).
    static std::string FromWhite(int score, bool whiteToMove);
};
