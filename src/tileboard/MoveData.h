// One move on the tile board: the tile it leaves, the tile it reaches, the piece that moves,
// the piece standing on the target when it was listed, and the score the search gave it.
#pragma once

#include "platform/object/Ref.h"

#include <limits>

namespace tileboard {

class ChessPiece;
class TileData;

struct MoveData {
    // The score of a move the search has not scored (or found nothing better than).
    static constexpr int kNoScore = std::numeric_limits<int>::min();

    TileData* firstPosition = nullptr;
    TileData* secondPosition = nullptr;
    platform::Ref<ChessPiece> pieceMoved;
    platform::Ref<ChessPiece> pieceKilled;
    int score = kNoScore;
};

}  // namespace tileboard
