// A move marker: a press on it plays its move, while the human may move.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "tileboard/MoveData.h"

namespace tileboard {

class GameManagerNew;

class SwapBox : public platform::Component {
public:
    MoveData move;
    platform::Ref<GameManagerNew> gameManager;  // set in the scene

    void OnPointerOver() override;
};

}  // namespace tileboard
