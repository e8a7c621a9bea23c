// Scores: centipawns (a pawn is 100) from the point of view of the side to move, and the
// mate scores above them: giving mate n plies below the search root scores
// immediateMateScore - n, being mated there -(immediateMateScore - n). The engine's lowest
// header, so the table, the search and whoever shows a score share one definition.
#pragma once

struct Score {
    static constexpr int immediateMateScore = 100000;
    // A mate is at most this many plies away; every score beyond is a mate score.
    static constexpr int maxMateDepth = 1000;
    static constexpr int positiveInfinity = 9999999;
    static constexpr int negativeInfinity = -positiveInfinity;

    static constexpr int Abs(int score) { return score < 0 ? -score : score; }
    static constexpr bool IsMateScore(int score) { return Abs(score) > immediateMateScore - maxMateDepth; }
    // Plies from the root to the mate of a mate score.
    static constexpr int NumPlyToMateFromScore(int score) { return immediateMateScore - Abs(score); }
    // The score of the side to move being mated plyFromRoot plies below the root.
    static constexpr int MatedIn(int plyFromRoot) { return plyFromRoot - immediateMateScore; }
    // Moves (not plies) to the mate of a mate score: positive when the side to move mates,
    // negative when it is mated, as engine protocols write "mate N".
    static constexpr int MovesToMate(int score) {
        const int moves = (NumPlyToMateFromScore(score) + 1) / 2;
        return score > 0 ? moves : -moves;
    }
};
