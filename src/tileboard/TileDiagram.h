// Tile board positions written as FEN's piece placement: eight rows from y = 7 (Black's back
// row) down to y = 0, '/' between them, a digit for that many empty tiles, pnbrqk for Black's
// pieces and PNBRQK for White's.
#pragma once

#include "tileboard/PieceKinds.h"

#include <string>
#include <vector>

namespace tileboard {

struct PlacedPiece {
    PieceType kind = PieceType::NONE;
    PlayerTeam team = PlayerTeam::NONE;
    int x = 0;
    int y = 0;
};

class TileDiagram {
public:
    static constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

    // The pieces row by row from y = 7, x ascending; throws std::invalid_argument naming the
    // row and the character that is wrong.
    static std::vector<PlacedPiece> Read(const std::string& diagram);
};

}  // namespace tileboard
