// Game-end rules for the match manager, on the rules core's move generator and history.
#include "tools/MatchReferee.h"

#include "core/InsufficientMaterial.h"
#include "core/MoveGenerator.h"

#include <algorithm>
#include <climits>

namespace Chess::Testing {

// Decides legality and game end from the generated legal moves and from the board's counters and
// key history. Judge returns the first ending that applies, or an Outcome with `over` false when
// play goes on. Unplayable puts a test for both kings in front of Judge and turns its outcome into
// a message.
bool MatchReferee::IsLegal(Board& board, Move move) {
    MoveGenerator moveGenerator;
    const MoveList legalMoves = moveGenerator.GenerateMoves(board);
    return std::find(legalMoves.begin(), legalMoves.end(), move) != legalMoves.end();
}

// The order matters: a mate that also brings the fifty-move counter to 100 still counts as a win,
// and the ply cap names the reason only when no rule of chess does.
MatchReferee::Outcome MatchReferee::Judge(Board& board, int maxPlies) {
    MoveGenerator moveGenerator;
    if (moveGenerator.GenerateMoves(board).empty()) {
        if (moveGenerator.InCheck()) {
            // The side to move is the one mated, so White to move means Black has won.
            return {true, board.WhiteToMove ? "0-1" : "1-0", "checkmate"};
        }
        return {true, "1/2-1/2", "stalemate"};
    }
    // The counter is in single moves: 100 are fifty by each side.
    if (board.fiftyMoveCounter >= 100) {
        return {true, "1/2-1/2", "fifty-move rule"};
    }
    const auto& history = board.RepetitionPositionHistory;
    if (std::count(history.begin(), history.end(), board.ZobristKey) >= 3) {
        return {true, "1/2-1/2", "threefold repetition"};
    }
    if (InsufficientMaterial::On(board)) {
        return {true, "1/2-1/2", "insufficient material"};
    }
    if (board.plyCount >= maxPlies) {
        return {true, "1/2-1/2", "ply cap"};
    }
    return {};
}

std::string MatchReferee::Unplayable(Board& board) {
    for (const int colour : {Board::WhiteIndex, Board::BlackIndex}) {
        if (!board.HasKing(colour))
            return std::string(colour == Board::WhiteIndex ? "white" : "black") + " has no king";
    }
    // INT_MAX puts the ply cap out of reach, so only the rules of chess can end the game here.
    const Outcome outcome = Judge(board, INT_MAX);
    if (outcome.over) return "the game is over there (" + outcome.reason + ")";
    return "";
}

}  // namespace Chess::Testing
