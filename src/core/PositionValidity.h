// What makes a placement one that a game can reach, beyond the syntax of its FEN: the move
// generator and the piece lists rely on it (one king a side, no more pieces than promotions
// can give, the side not to move not in check, no check that no move can give).
#pragma once

#include <array>
#include <string>

struct PositionValidity {
    // At most one king a side, at most eight pawns, and no more pieces beyond the first
    // set (two knights, bishops and rooks, one queen) than pawns have gone missing: so
    // every piece list keeps room for every promotion still to come. Empty when it holds,
    // otherwise what is wrong ("white has 10 knights and 1 pawn: ...").
    static std::string MaterialProblem(const std::array<int, 64>& squares);

    // Each side has its king: a position to play or to analyse needs both (the FEN reader
    // takes a side without one, for the tools). Empty when it holds, otherwise which is missing.
    static std::string KingProblem(const std::array<int, 64>& squares);

    // The side not to move is not in check, and the side to move is in check from at most
    // two pieces, one of them a rook, bishop or queen (a double check is always a discovered
    // one). A missing king is never in check. Empty when it holds.
    static std::string CheckProblem(const std::array<int, 64>& squares, bool whiteToMove);
};
