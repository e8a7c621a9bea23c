// Square names: the file letter followed by the rank number, for example e4.
#include "core/BoardRepresentation.h"

std::string BoardRepresentation::SquareNameFromCoordinate(int fileIndex, int rankIndex) {
    std::string name(1, fileNames[fileIndex]);
    name += std::to_string(rankIndex + 1);
    return name;
}

std::string BoardRepresentation::SquareNameFromIndex(int squareIndex) {
    return SquareNameFromCoordinate(CoordFromIndex(squareIndex));
}

std::string BoardRepresentation::SquareNameFromCoordinate(Coord coord) {
    return SquareNameFromCoordinate(coord.fileIndex, coord.rankIndex);
}
