// A square as file and rank indices, 0 to 7 each.
#pragma once

struct Coord {
    int fileIndex = 0;
    int rankIndex = 0;

    constexpr Coord() = default;
    constexpr Coord(int fileIndex, int rankIndex) : fileIndex(fileIndex), rankIndex(rankIndex) {}

    constexpr bool IsLightSquare() const { return (fileIndex + rankIndex) % 2 != 0; }
    // An equality test in the shape of a comparison: 0 when equal, otherwise 1.
    constexpr int CompareTo(Coord other) const {
        return (fileIndex == other.fileIndex && rankIndex == other.rankIndex) ? 0 : 1;
    }
    friend constexpr bool operator==(Coord a, Coord b) = default;
};
