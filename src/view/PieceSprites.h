// The six pictures of one side's pieces. Indexed 0 to 5 as pawn, rook, knight, bishop, queen,
// king: the order the captured-piece trays count in.
#pragma once

#include "platform/render/Sprite.h"

#include <memory>

struct PieceSprites {
    std::shared_ptr<platform::Sprite> pawn;
    std::shared_ptr<platform::Sprite> rook;
    std::shared_ptr<platform::Sprite> knight;
    std::shared_ptr<platform::Sprite> bishop;
    std::shared_ptr<platform::Sprite> queen;
    std::shared_ptr<platform::Sprite> king;

    static constexpr int count = 6;
    // The index of a piece type (Piece::Pawn ... Piece::King) in the list; -1 for none.
    static int IndexOfType(int pieceType);
    // Throws std::out_of_range for an index outside 0 to 5.
    std::shared_ptr<platform::Sprite>& operator[](int index);
    const std::shared_ptr<platform::Sprite>& operator[](int index) const;
};
