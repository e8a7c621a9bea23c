// The six model templates of one side's pieces (PieceSet), indexed as the pictures are.
#pragma once

#include "platform/object/Ref.h"
#include "view/PieceSet.h"

namespace platform {
class GameObject;
}

struct PiecePrefabs : PieceSet<platform::Ref<platform::GameObject>> {};
