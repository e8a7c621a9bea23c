// The moves of the puzzle in turn.
#include "puzzles/PuzzleAttempt.h"

#include "core/MoveGenerator.h"
#include "notation/LongAlgebraicNotation.h"

#include <stdexcept>

// Steps through the puzzle's moves with one index, next: even entries are the opponent's, odd ones
// the solver's. The constructor checks the moves on a copy, so board stays at the starting
// position. Callers then alternate PlayOpponentMove and Try, and a wrong try blocks both until
// TakeBackWrongMove. Wrong tries, hints and giving up all go through Miss.
PuzzleAttempt::PuzzleAttempt(const Puzzle& puzzle) {
    board.LoadPosition(puzzle.fen);
    solverIsWhite = !board.WhiteToMove;
    Board replay = board;
    for (const std::string& text : puzzle.moves) {
        const Move move = LongAlgebraicNotation::ToMove(replay, text);
        if (move.IsInvalid()) throw std::invalid_argument("puzzle " + puzzle.id + ": '" + text + "' is not legal");
        moves.push_back(move);
        replay.MakeMove(move);
    }
    if (moves.size() < 2 || moves.size() % 2 != 0) {
        throw std::invalid_argument("puzzle " + puzzle.id + " has no solution after the opponent's move");
    }
}

Move PuzzleAttempt::OpponentMove() const {
    if (solved || wrong || next >= moves.size() || next % 2 != 0) return Move::InvalidMove();
    return moves[next];
}

Move PuzzleAttempt::PlayOpponentMove() {
    const Move move = OpponentMove();
    if (move.IsInvalid()) return move;
    board.MakeMove(move);
    next++;
    return move;
}

Move PuzzleAttempt::ExpectedMove() const { return SolverToMove() ? moves[next] : Move::InvalidMove(); }

bool PuzzleAttempt::Mates(Move move) const {
    Board after = board;
    after.MakeMove(move);
    MoveGenerator generator;
    // No legal moves could also be stalemate, so the check is needed too.
    return generator.GenerateMoves(after).size() == 0 && generator.InCheck();
}

PuzzleAttempt::Verdict PuzzleAttempt::Try(Move move) {
    if (!SolverToMove()) throw std::logic_error("not the solver's turn");
    const bool last = next + 1 == moves.size();
    // Judged before the move is made, since Mates plays it on a copy of the current board.
    const bool right = move == moves[next] || (last && Mates(move));
    board.MakeMove(move);
    if (!right) {
        wrong = move;
        Miss();
        return Verdict::Wrong;
    }
    next++;
    hintLevel = 0;
    if (!last) return Verdict::Right;
    solved = true;
    if (!firstTry) firstTry = true;
    return Verdict::Solved;
}

void PuzzleAttempt::TakeBackWrongMove() {
    if (!wrong) return;
    board.UnmakeMove(*wrong);
    wrong.reset();
}

int PuzzleAttempt::UseHint() {
    if (SolverToMove() && hintLevel < 2) {
        hintLevel++;
        Miss();
    }
    return hintLevel;
}

void PuzzleAttempt::GiveUp() { Miss(); }

void PuzzleAttempt::Miss() {
    // Tests whether a result is set, not whether it is false, so the first result stands.
    if (!firstTry) firstTry = false;
}
