// The six pictures of one side's pieces (PieceSet), and the index of each piece type in it.
#pragma once

#include "platform/render/Sprite.h"
#include "view/PieceSet.h"

#include <memory>

struct PieceSprites : PieceSet<std::shared_ptr<platform::Sprite>> {
    // The index of a piece type (Piece::Pawn ... Piece::King) in the list; -1 for none.
    static int IndexOfType(int pieceType);
};
