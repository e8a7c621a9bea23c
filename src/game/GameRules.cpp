// The tests run in a fixed order and the first that holds decides, so a mate on the
// hundredth half-move is still a mate.
#include "game/GameRules.h"

#include "core/Board.h"
#include "core/DevLog.h"
#include "core/InsufficientMaterial.h"
#include "core/MoveGenerator.h"

#include <algorithm>

// Decides whether a position ends the game, and what a clock at zero means for the result.
// GetGameState generates the moves of the side to move, then reads the half-move counter and
// position history kept by the board, so the move just played must already be made on it. TimeOut
// needs no moves, only the opponent's pieces.
Result GameRules::GetGameState(Board& board, bool writeLog) {
    MoveGenerator moveGenerator;
    const MoveList moves = moveGenerator.GenerateMoves(board, true);
    if (writeLog) DevLog::Log("Check Count::" + std::to_string(moves.size()));

    if (moves.empty()) {
        if (writeLog) DevLog::Log(std::string("Check State::") + (moveGenerator.InCheck() ? "True" : "False"));
        // The side to move is the one without a reply, so with white to move it is white that is
        // mated.
        if (moveGenerator.InCheck()) return board.WhiteToMove ? Result::WhiteIsMated : Result::BlackIsMated;
        return Result::Stalemate;
    }
    // The counter is in half-moves: 100 are fifty moves by each side.
    if (board.fiftyMoveCounter >= 100) return Result::FiftyMoveRule;

    const auto& history = board.RepetitionPositionHistory;
    if (std::count(history.begin(), history.end(), board.ZobristKey) == 3) return Result::Repetition;

    if (IsInsufficientMaterial(board)) return Result::InsufficientMaterial;
    return Result::Playing;
}

bool GameRules::IsInsufficientMaterial(const Board& board) { return InsufficientMaterial::On(board); }

bool GameRules::HasOnlyKing(const Board& board, int colourIndex) {
    return board.pawns[colourIndex].Count() == 0 && board.knights[colourIndex].Count() == 0 &&
           board.bishops[colourIndex].Count() == 0 && board.rooks[colourIndex].Count() == 0 &&
           board.queens[colourIndex].Count() == 0;
}

Result GameRules::TimeOut(const Board& board, bool whiteRanOut) {
    // The pieces that matter are the opponent's: when white runs out and black has only its king,
    // black could never mate, so white does not lose on time.
    const int otherSide = whiteRanOut ? Board::BlackIndex : Board::WhiteIndex;
    if (HasOnlyKing(board, otherSide)) return Result::TimeOutAgainstLoneKing;
    return whiteRanOut ? Result::WhiteOutOfTime : Result::BlackOutOfTime;
}
