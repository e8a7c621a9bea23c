// Game-end rules for the match manager, on the rules core's move generator and history.
#include "tools/MatchReferee.h"

#include "core/BoardRepresentation.h"
#include "core/MoveGenerator.h"

#include <algorithm>

namespace Chess::Testing {

bool MatchReferee::IsLegal(Board& board, Move move) {
    MoveGenerator moveGenerator;
    const MoveList legalMoves = moveGenerator.GenerateMoves(board);
    return std::find(legalMoves.begin(), legalMoves.end(), move) != legalMoves.end();
}

MatchReferee::Outcome MatchReferee::Judge(Board& board, int maxPlies) {
    MoveGenerator moveGenerator;
    if (moveGenerator.GenerateMoves(board).empty()) {
        if (moveGenerator.InCheck()) {
            return {true, board.WhiteToMove ? "0-1" : "1-0", "checkmate"};
        }
        return {true, "1/2-1/2", "stalemate"};
    }
    if (board.fiftyMoveCounter >= 100) {
        return {true, "1/2-1/2", "fifty-move rule"};
    }
    const auto& history = board.RepetitionPositionHistory;
    if (std::count(history.begin(), history.end(), board.ZobristKey) >= 3) {
        return {true, "1/2-1/2", "threefold repetition"};
    }
    if (InsufficientMaterial(board)) {
        return {true, "1/2-1/2", "insufficient material"};
    }
    if (board.plyCount >= maxPlies) {
        return {true, "1/2-1/2", "ply cap"};
    }
    return {};
}

bool MatchReferee::InsufficientMaterial(const Board& board) {
    int knights = 0;
    int lightBishops = 0;
    int darkBishops = 0;
    for (int colour = 0; colour < 2; colour++) {
        if (board.pawns[colour].Count() + board.rooks[colour].Count() + board.queens[colour].Count() > 0) {
            return false;
        }
        knights += board.knights[colour].Count();
        for (int i = 0; i < board.bishops[colour].Count(); i++) {
            const int square = board.bishops[colour][i];
            (BoardRepresentation::LightSquare(BoardRepresentation::FileIndex(square),
                                              BoardRepresentation::RankIndex(square))
                 ? lightBishops
                 : darkBishops)++;
        }
    }
    const int minors = knights + lightBishops + darkBishops;
    return minors <= 1 || (knights == 0 && (lightBishops == 0 || darkBishops == 0));
}

}  // namespace Chess::Testing
