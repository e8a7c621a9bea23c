// A puzzle as the miner finds it, before it is rated and given its themes: one tab-separated
// line of the mining output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Chess::Testing {

struct MinedPuzzle {
    std::uint64_t key = 0;               // the position the solver starts from
    std::string fen;                     // before the opponent's move
    std::vector<std::string> moves;      // long algebraic: the opponent's move, then solver and replies
    std::vector<int> bestScores;         // the reference's score of each solver move (mover's side)
    std::vector<int> secondScores;       // of the second best move there (-30000 when it had none)
    std::string source;                  // the game: file and round
    int ply = 0;                         // of the opponent's move in the game
    std::vector<std::string> gameStart;  // the game's moves from the start position up to the puzzle, when short

    std::string Line() const;
    // Throws std::invalid_argument naming the field that does not read.
    static MinedPuzzle Read(const std::string& line);
};

}  // namespace Chess::Testing
