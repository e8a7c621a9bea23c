// A move marker: a press on it plays its move, while the human may move.
#pragma once

#include "platform/Component.h"
#include "tileboard/MoveData.h"

namespace tileboard {

class GameManagerNew;

class SwapBox : public platform::Component {
public:
    MoveData move;
    GameManagerNew* gameManager = nullptr;  // set in the scene

    void OnPointerOver() override;
};

}  // namespace tileboard
