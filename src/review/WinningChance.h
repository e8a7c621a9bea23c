// The mover's chance of winning, in points out of 100, from an engine score by the logistic
// curve fitted to rated games; and how accurate a move was from the points it gave away.
#pragma once

class WinningChance {
public:
    // From a score in centipawns for the side to move; a mate score is 100 for the side that
    // mates and 0 for the side that is mated.
    static double FromScore(int score);
    // 100 for a move that gives nothing away, less the more it gives away (103.1668 ×
    // e^(−0.04354 × drop) − 3.1669), held between 0 and 100.
    static double Accuracy(double drop);
};
