// Square indices (rank * 8 + file, a1 = 0, h8 = 63), their names and the back-rank constants.
#pragma once

#include "core/Coord.h"

#include <string>
#include <string_view>

// Converts between square indices, file and rank pairs and names by plain arithmetic, without
// range checks, so callers must pass files and ranks from 0 to 7.
struct BoardRepresentation {
    static constexpr std::string_view fileNames = "abcdefgh";
    static constexpr std::string_view rankNames = "12345678";

    static constexpr int a1 = 0, b1 = 1, c1 = 2, d1 = 3, e1 = 4, f1 = 5, g1 = 6, h1 = 7;
    static constexpr int a8 = 56, b8 = 57, c8 = 58, d8 = 59, e8 = 60, f8 = 61, g8 = 62, h8 = 63;

    // The rank sits above the low three bits and the file within them: e4 is 28, giving rank 28 >>
    // 3 = 3 and file 28 & 7 = 4.
    static constexpr int RankIndex(int squareIndex) { return squareIndex >> 3; }
    static constexpr int FileIndex(int squareIndex) { return squareIndex & 0b000111; }
    static constexpr int IndexFromCoord(int fileIndex, int rankIndex) { return rankIndex * 8 + fileIndex; }
    static constexpr int IndexFromCoord(Coord coord) { return IndexFromCoord(coord.fileIndex, coord.rankIndex); }
    static constexpr Coord CoordFromIndex(int squareIndex) {
        return Coord(FileIndex(squareIndex), RankIndex(squareIndex));
    }
    // An odd sum is light: a1 gives 0, dark, and h1 gives 7, light.
    static constexpr bool LightSquare(int fileIndex, int rankIndex) { return (fileIndex + rankIndex) % 2 != 0; }

    static std::string SquareNameFromCoordinate(int fileIndex, int rankIndex);
    static std::string SquareNameFromIndex(int squareIndex);
    static std::string SquareNameFromCoordinate(Coord coord);
};
