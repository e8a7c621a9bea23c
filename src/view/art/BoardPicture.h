// A small picture of a position, for the menu's saved game and the archive's list: the
// board's own square colours with the game's pieces drawn over them, one texture for the
// whole board, seen from white's side or from black's.
#pragma once

#include <memory>

class Board;
namespace platform {
class Texture;
}  // namespace platform

class BoardPicture {
public:
    // `pixels` wide and high (cut down to a whole number of pixels a square). Throws
    // platform::FontError when the font the pieces are drawn from is missing.
    static std::shared_ptr<platform::Texture> Draw(const Board& board, int pixels, bool whiteAtBottom = true);
};
