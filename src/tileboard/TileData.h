// One square of the tile board: where it is and the piece standing on it, if any.
#pragma once

#include "platform/Math.h"
#include "platform/object/Ref.h"

namespace tileboard {

class ChessPiece;

class TileData {
public:
    TileData() = default;
    TileData(int x, int y) : position(static_cast<float>(x), static_cast<float>(y)) {}

    // (x, y), x and y in 0..7; the tile is drawn at world (x, y, 0).
    platform::Vector2 position{0, 0};
    platform::Ref<ChessPiece> currentPiece;

    int x() const { return static_cast<int>(position.x); }
    int y() const { return static_cast<int>(position.y); }
};

}  // namespace tileboard
