// The six model templates of one side's pieces. Indexed 0 to 5 as pawn, rook, knight, bishop,
// queen, king, the order the captured-piece trays count in (as PieceSprites).
#pragma once

#include "platform/object/Ref.h"

namespace platform {
class GameObject;
}

struct PiecePrefabs {
    platform::Ref<platform::GameObject> pawn;
    platform::Ref<platform::GameObject> rook;
    platform::Ref<platform::GameObject> knight;
    platform::Ref<platform::GameObject> bishop;
    platform::Ref<platform::GameObject> queen;
    platform::Ref<platform::GameObject> king;

    static constexpr int count = 6;
    // Throws std::out_of_range for an index outside 0 to 5.
    platform::Ref<platform::GameObject>& operator[](int index);
    const platform::Ref<platform::GameObject>& operator[](int index) const;
};
