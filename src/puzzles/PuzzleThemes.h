// Finds a puzzle's themes from its moves alone, in the public database's tags: mateIn1 to
// mateIn5 and mate, backRankMate, fork, pin, skewer, discoveredAttack, doubleCheck,
// hangingPiece, trappedPiece, promotion, sacrifice, defensiveMove, endgame with the endgame's
// kind by material (pawnEndgame, rookEndgame, ...), and the length (oneMove, short, long,
// veryLong). Each detector asks for the tactic to pay off within the line: a fork counts when
// one of the forked pieces is then taken, a pin when the pinned piece is.
#pragma once

#include <string>
#include <vector>

class PuzzleThemes {
public:
    // The tags of a puzzle whose moves are legal where they stand (as PuzzleCsv reads them),
    // the opponent's move first.
    static std::vector<std::string> Find(const std::string& fen, const std::vector<std::string>& moves);
};
