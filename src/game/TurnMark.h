// Shows a mark (the accent beside a clock) while its side is to move and the game goes on.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameManagerBase;

namespace platform {
class GameObject;
}

class TurnMark : public platform::Component {
public:
    platform::Ref<GameManagerBase> game;
    platform::Ref<platform::GameObject> mark;
    bool white = true;

    void Update() override;
};
