// How the tile board's pieces move, in the order the moves are listed; the human's markers and
// the engine's search both list moves through it, so they can never disagree. Simple piece moves
// only: no check rule, no castling, no en passant, and a pawn reaching the last row is made a
// queen by the controller, not here.
//
// `Board` answers `Occupied(x, y)` and `TeamAt(x, y)` for tiles on the board; `emit(x, y)` gets
// each target tile.
#pragma once

#include "tileboard/BoardManager.h"
#include "tileboard/PieceKinds.h"

namespace tileboard::TileMoveRules {

template <class Board, class Emit>
void ForEachMove(const Board& board, PieceType kind, PlayerTeam team, bool hasMoved, int x, int y, Emit&& emit) {
    const bool pawn = kind == PieceType::PAWN;
    // Any empty tile, or one holding a piece of the other side.
    auto checkAndStore = [&](int tx, int ty) {
        if (!BoardManager::OnBoard(tx, ty)) return;
        if (board.Occupied(tx, ty) && board.TeamAt(tx, ty) == team) return;
        emit(tx, ty);
    };
    // Steps 1 .. limit - 1 along a direction, stopping at the first piece, which is taken when
    // it is the other side's and the mover is not a pawn (pawns never take straight ahead).
    auto line = [&](int limit, int dx, int dy) {
        for (int i = 1; i < limit; ++i) {
            const int tx = x + i * dx, ty = y + i * dy;
            if (!BoardManager::OnBoard(tx, ty)) return;
            if (board.Occupied(tx, ty)) {
                if (board.TeamAt(tx, ty) != team && !pawn) emit(tx, ty);
                return;
            }
            emit(tx, ty);
        }
    };
    constexpr int kDiagonals[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    constexpr int kStraights[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    constexpr int kKnightJumps[8][2] = {{1, -2}, {1, 2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}};

    switch (kind) {
        case PieceType::PAWN: {
            const int forward = team == PlayerTeam::BLACK ? -1 : 1;
            line(hasMoved ? 2 : 3, 0, forward);
            for (int dx : {-1, 1}) {
                const int tx = x + dx, ty = y + forward;
                if (BoardManager::OnBoard(tx, ty) && board.Occupied(tx, ty) && board.TeamAt(tx, ty) != team)
                    emit(tx, ty);
            }
            break;
        }
        case PieceType::ROOK:
            for (const auto& d : kStraights) line(9, d[0], d[1]);
            break;
        case PieceType::BISHOP:
            for (const auto& d : kDiagonals) line(9, d[0], d[1]);
            break;
        case PieceType::QUEEN:
            for (const auto& d : kDiagonals) line(9, d[0], d[1]);
            for (const auto& d : kStraights) line(9, d[0], d[1]);
            break;
        case PieceType::KNIGHT:
            for (const auto& j : kKnightJumps) checkAndStore(x + j[0], y + j[1]);
            break;
        case PieceType::KING:
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0) checkAndStore(x + dx, y + dy);
            break;
        case PieceType::NONE: break;
    }
}

}  // namespace tileboard::TileMoveRules
