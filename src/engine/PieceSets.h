// The squares of every kind of piece of each colour as bitboards, gathered from the board's
// piece lists in one pass: the evaluation's pawn structure and mobility and the static
// exchange read them, while the board itself keeps lists and colour sets only.
#pragma once

#include "core/Board.h"
#include "core/Piece.h"

#include <array>
#include <cstdint>

struct PieceSets {
    // By colour index and piece type (Piece::Pawn ... Piece::Queen, Piece::King).
    std::array<std::array<std::uint64_t, 8>, 2> pieces{};
    std::array<std::uint64_t, 2> colour{};
    std::uint64_t occupied = 0;

    static PieceSets Of(const Board& board) {
        PieceSets sets;
        for (int colourIndex = 0; colourIndex < 2; colourIndex++) {
            auto& mine = sets.pieces[colourIndex];
            for (const int type : {Piece::Pawn, Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen}) {
                const PieceList& list = board.GetPieceList(type, colourIndex);
                for (int i = 0; i < list.Count(); i++) mine[type] |= std::uint64_t{1} << list[i];
            }
            if (board.HasKing(colourIndex)) mine[Piece::King] = std::uint64_t{1} << board.KingSquare[colourIndex];
            sets.colour[colourIndex] = board.colourBitboards[colourIndex];
        }
        sets.occupied = sets.colour[0] | sets.colour[1];
        return sets;
    }

    std::uint64_t Of(int colourIndex, int pieceType) const { return pieces[colourIndex][pieceType]; }
};
