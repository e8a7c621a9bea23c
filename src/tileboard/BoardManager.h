// The tile board: an 8 x 8 grid of tiles indexed [x][y], shared by the controller, the pieces
// and the engine. Set up from the scene's piece objects, named "[x,y]" after their tile.
#pragma once

#include "platform/Math.h"
#include "tileboard/TileData.h"

#include <array>
#include <string>

namespace tileboard {

class BoardManager {
public:
    static constexpr int kSize = 8;

    // The one board of the process, made on first use.
    static BoardManager& Instance();

    // Fresh tiles; those on the first two and last two rows take the piece of the active
    // object named after them ("[4,0]"), the others start empty.
    void SetupBoard();
    // Every tile empty, so no tile points at a piece of a scene that is gone.
    void Clear();

    // The tile at (x, y), the vector's parts truncated to ints; throws std::out_of_range for a
    // tile off the board.
    TileData& GetTileFromBoard(platform::Vector2 tile);
    const TileData& GetTileFromBoard(platform::Vector2 tile) const;

    // "[x,y]": the name of the piece object that starts on tile (x, y).
    static std::string TileName(int x, int y);
    static bool OnBoard(int x, int y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }

    std::array<std::array<TileData, kSize>, kSize> board;  // [x][y]
};

}  // namespace tileboard
