// The tests run in a fixed order and the first that holds decides, so a mate on the
// hundredth half-move is still a mate.
#include "game/GameRules.h"

#include "core/Board.h"
#include "core/DevLog.h"
#include "core/MoveGenerator.h"

#include <algorithm>

namespace {

bool IsLightSquare(int square) { return (square / 8 + square % 8) % 2 == 1; }

int CountBoth(const std::array<PieceList, 2>& lists) { return lists[0].Count() + lists[1].Count(); }

bool BishopsShareOneColour(const Board& board) {
    int light = 0, dark = 0;
    for (const PieceList& list : board.bishops) {
        for (int i = 0; i < list.Count(); i++) (IsLightSquare(list[i]) ? light : dark)++;
    }
    return light == 0 || dark == 0;
}

}  // namespace

Result GameRules::GetGameState(Board& board, bool writeLog) {
    MoveGenerator moveGenerator;
    const MoveList moves = moveGenerator.GenerateMoves(board, true);
    if (writeLog) DevLog::Log("Check Count::" + std::to_string(moves.size()));

    if (moves.empty()) {
        if (writeLog) DevLog::Log(std::string("Check State::") + (moveGenerator.InCheck() ? "True" : "False"));
        if (moveGenerator.InCheck()) return board.WhiteToMove ? Result::WhiteIsMated : Result::BlackIsMated;
        return Result::Stalemate;
    }
    if (board.fiftyMoveCounter >= 100) return Result::FiftyMoveRule;

    const auto& history = board.RepetitionPositionHistory;
    if (std::count(history.begin(), history.end(), board.ZobristKey) == 3) return Result::Repetition;

    if (IsInsufficientMaterial(board)) return Result::InsufficientMaterial;
    return Result::Playing;
}

bool GameRules::IsInsufficientMaterial(const Board& board) {
    if (CountBoth(board.queens) > 0 || CountBoth(board.rooks) > 0 || CountBoth(board.pawns) > 0) return false;
    const int knights = CountBoth(board.knights);
    const int bishops = CountBoth(board.bishops);
    if (knights + bishops <= 1) return true;
    if (knights == 0) return BishopsShareOneColour(board);
    // King and knight against king and bishop counts as a draw too; king, bishop and knight
    // against a bare king is a forced mate and does not.
    return knights == 1 && bishops == 1 && board.knights[0].Count() != board.bishops[0].Count();
}

bool GameRules::HasOnlyKing(const Board& board, int colourIndex) {
    return board.pawns[colourIndex].Count() == 0 && board.knights[colourIndex].Count() == 0 &&
           board.bishops[colourIndex].Count() == 0 && board.rooks[colourIndex].Count() == 0 &&
           board.queens[colourIndex].Count() == 0;
}

Result GameRules::TimeOut(const Board& board, bool whiteRanOut) {
    const int otherSide = whiteRanOut ? Board::BlackIndex : Board::WhiteIndex;
    if (HasOnlyKing(board, otherSide)) return Result::TimeOutAgainstLoneKing;
    return whiteRanOut ? Result::WhiteOutOfTime : Result::BlackOutOfTime;
}
