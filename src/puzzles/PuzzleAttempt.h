// One go at a puzzle, as the puzzle screen plays it: the opponent's move, then the solver's
// tries. A right move is answered by the opponent's reply; the last right move solves it (any
// move that mates will do there); a wrong move stands until it is taken back. The first try
// counts once: missed at the first wrong move, hint or look at the solution, solved when the
// last move is found without any of them.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "puzzles/Puzzle.h"

#include <optional>
#include <vector>

class PuzzleAttempt {
public:
    enum class Verdict { Right, Solved, Wrong };

    // The position before the opponent's move. The puzzle's moves must be legal (PuzzleCsv
    // checks them); throws std::invalid_argument when they are not.
    explicit PuzzleAttempt(const Puzzle& puzzle);

    // The position as it stands (the view draws it; the moves are made on it).
    const Board& Position() const { return board; }
    Board& Position() { return board; }
    bool SolverIsWhite() const { return solverIsWhite; }

    // The opponent's move due now (the first move, or the reply to a right one); the invalid
    // move when it is the solver's turn or the puzzle is over.
    Move OpponentMove() const;
    // Makes the opponent's move due now and returns it.
    Move PlayOpponentMove();

    bool SolverToMove() const { return !wrong && !solved && next < moves.size() && next % 2 == 1; }
    // The solver's move: Right or Solved makes it; Wrong makes it too, for the view to show,
    // until TakeBackWrongMove.
    Verdict Try(Move move);
    bool WrongMoveStands() const { return wrong.has_value(); }
    Move WrongMove() const { return wrong.value_or(Move::InvalidMove()); }
    void TakeBackWrongMove();

    // The solution's move due now (for a hint or the solution); invalid when none is due.
    Move ExpectedMove() const;
    // A hint for the move due: the first shows the piece to move, the second the move (the
    // level is returned, and starts again at the next move). Counts as a miss.
    int UseHint();
    int HintLevel() const { return hintLevel; }
    // The player asked for the solution: a miss; the moves are then played by Try.
    void GiveUp();

    bool Solved() const { return solved; }
    // The first try's result once it is known (solved without help, or missed).
    std::optional<bool> FirstTry() const { return firstTry; }
    // The solver's moves found so far, and in all.
    int SolverMovesMade() const { return static_cast<int>(next / 2); }

private:
    Board board;
    std::vector<Move> moves;
    std::size_t next = 0;  // the index of the move due
    bool solverIsWhite = true;
    bool solved = false;
    std::optional<Move> wrong;
    int hintLevel = 0;
    std::optional<bool> firstTry;

    void Miss();
    bool Mates(Move move) const;
};
