// Mines puzzles from games with a reference engine (Debian's stockfish) at a fixed depth.
// A candidate is a position of a game just after one side's move: the puzzle starts there
// with that move, and the other side (the solver) must find one to five moves in a row,
// each the only good one (two pawns better than any other, or the only mate), with the
// reference's replies in between; the line must mate or win decisive material, counted from
// before the opening move (so a plain recapture wins nothing). Each candidate is screened at a
// shallow depth first. Every outcome is logged by position, so a stopped run goes on where it
// stopped; found puzzles are appended to the output as they come.
#pragma once

#include "tools/ArenaEngine.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Chess::Testing {

struct PuzzleMining {
    ArenaEngine reference;
    std::vector<std::string> games;       // PGN files
    std::vector<std::string> laterGames;  // tried once the games' candidates are used up
    std::string out;                      // found puzzles, one a line (MinedPuzzle)
    std::string log;                      // every candidate's outcome, one a line
    int skipPlies = 6;                    // candidates start after this many plies of a game
    int screenDepth = 10;
    int depth = 16;
    int count = 8000;  // stop once this many are found (those of earlier runs included)
    int concurrency = 1;
    unsigned seed = 1;  // the order in which candidates are tried

    // What makes a line a puzzle, in centipawns.
    int decisive = 300;     // the best move scores at least this...
    int onlyMoveGap = 200;  // ...and every other at least this much less
    int materialWon = 2;    // points won by the line's end (pawn 1, knight 3, ...)
    int longest = 5;        // solver moves
};

// Why a candidate was left out, or that it was kept.
enum class MiningOutcome {
    Kept,
    GameOver,        // no move after the opening move
    OneLegalMove,    // the solver's move is forced
    NotWinning,      // the best move is not decisive
    OthersWinToo,    // the second best is decisive too
    NoSingleBest,    // no move two pawns better than the rest
    AnotherMateToo,  // the mate is not the only one
    NothingWon,      // the line neither mates nor wins decisive material
};

struct MiningReport {
    std::size_t candidates = 0;  // positions in the games, each once
    std::size_t lookedAt = 0;    // this run and earlier ones
    std::size_t kept = 0;
    // Outcomes by stage ("screen" or "depth N") and reason, for the dropped ones.
    std::map<std::string, std::size_t> dropped;
    double seconds = 0;  // this run
};

class PuzzleMiner {
public:
    static MiningReport Mine(const PuzzleMining& mining, const std::function<void(const std::string&)>& progress);
    static const char* OutcomeName(MiningOutcome outcome);
};

}  // namespace Chess::Testing
