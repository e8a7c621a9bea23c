// Positions for tuning the evaluation, with the result of the game each came from: read from
// PGN files of engine games, past the opening, each position followed along the quiescence
// search's best line of captures to the quiet position it settles in (a position in check,
// at the start or at the end of that line, is left out), and kept when not seen before.
// Each is stored as the tapered evaluation's trace of it, compactly, for the tuner to score
// again and again.
#pragma once

#include "engine/EvaluationTerms.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Board;

namespace Chess::Testing {

class TuningSet {
public:
    struct Position {
        std::uint32_t firstTerm = 0;  // into terms and counts
        std::uint16_t numTerms = 0;
        std::uint8_t phase = 0;
        std::uint8_t scale = 0;
        std::int16_t untunedEndgame = 0;
        float result = 0.5f;  // White's score in the game
    };

    std::vector<Position> positions;
    std::vector<std::uint16_t> terms;
    std::vector<std::int8_t> counts;

    // Reads the games (plies up to skipPlies are the opening and left out). `progress` hears
    // of every file read. Throws std::runtime_error naming a file that cannot be read.
    void AddGames(const std::vector<std::string>& paths, int skipPlies,
                  const std::function<void(const std::string&)>& progress);
    // The quiet position the board's position settles in after the captures the quiescence
    // search (with the engine's tapered evaluation) expects; false when the side to move is
    // in check there or on the way.
    static bool SettleCaptures(Board& board);

    // The score of position p under the weights, from White's point of view, as the
    // evaluation blends it (in floating point).
    double Evaluate(const Position& p, const std::vector<double>& mg, const std::vector<double>& eg) const;

private:
    std::vector<std::uint64_t> keysSeen;  // sorted
    void Add(const Board& board, float result);
};

}  // namespace Chess::Testing
