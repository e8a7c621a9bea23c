// Tiles are made in place, so references to them (moves, markers) stay valid across set-ups.
#include "tileboard/BoardManager.h"

#include "platform/object/GameObject.h"
#include "tileboard/ChessPiece.h"

#include <stdexcept>
#include <string>

namespace tileboard {

std::string BoardManager::TileName(int x, int y) {
    std::string name = "[";
    name += std::to_string(x);
    name += ',';
    name += std::to_string(y);
    name += ']';
    return name;
}

BoardManager& BoardManager::Instance() {
    static BoardManager instance;
    return instance;
}

void BoardManager::SetupBoard() {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            TileData& tile = board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            // Assigning over the old tile also drops its piece pointer, so a tile whose object is
            // not found below ends up empty.
            tile = TileData(x, y);
            // Rows 2 to 5 are never looked up, so an object named "[3,4]" would not be put on the
            // board.
            if (y >= 2 && y <= 5) continue;
            if (platform::GameObject* object = platform::GameObject::Find(TileName(x, y)))
                tile.currentPiece = object->GetComponent<ChessPiece>();
        }
    }
}

void BoardManager::Clear() {
    for (auto& column : board)
        for (TileData& tile : column) tile.currentPiece = nullptr;
}

TileData& BoardManager::GetTileFromBoard(platform::Vector2 tile) {
    // The const overload does the range check and the lookup for both; the cast only gives back
    // the write access this non-const board already had.
    return const_cast<TileData&>(static_cast<const BoardManager&>(*this).GetTileFromBoard(tile));
}

const TileData& BoardManager::GetTileFromBoard(platform::Vector2 tile) const {
    // The cast truncates toward zero before the range check: 3.9 gives 3 and -0.5 gives 0, both
    // accepted, while -1 and 8 throw.
    const int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
    if (!OnBoard(x, y))
        throw std::out_of_range("tile (" + std::to_string(x) + ", " + std::to_string(y) + ") is off the board");
    return board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

}  // namespace tileboard
