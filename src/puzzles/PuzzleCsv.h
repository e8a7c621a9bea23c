// One line of a puzzle file in the public layout, read and written:
//   PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,OpeningTags
// The reader checks everything a puzzle screen relies on: the position reads, every move is
// legal where it stands, the opponent moves first and the solver last, the numbers are in
// range, the tags are words, and no field or line is longer than any real puzzle's.
#pragma once

#include "puzzles/Puzzle.h"

#include <stdexcept>
#include <string>
#include <string_view>

class PuzzleCsv {
public:
    static constexpr const char* header =
        "PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,OpeningTags";
    static constexpr std::size_t longestLine = 2000;
    static constexpr std::size_t mostMoves = 64;

    // A line that cannot be a puzzle; `illegalMove` tells a move that is not legal where it
    // stands (or a position no game reaches) from a line that does not read at all.
    struct LineError : std::invalid_argument {
        LineError(const std::string& what, bool illegalMove) : std::invalid_argument(what), illegalMove(illegalMove) {}
        bool illegalMove;
    };

    // The puzzle of a line (without its line break; a field may be in double quotes). The last
    // column may be missing, as in older copies of the database. Throws LineError.
    static Puzzle Read(std::string_view line);
    // Whether the line is the header (or another line naming the columns).
    static bool IsHeader(std::string_view line);
    // The line of a puzzle, without a line break.
    static std::string Line(const Puzzle& puzzle);
};
