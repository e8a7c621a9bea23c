// A move marker: a press on it announces its move through onChosen. Copies of a marker
// template start without handlers; whoever places a marker subscribes to it.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "tileboard/MoveData.h"

namespace tileboard {

class SwapBox : public platform::Component {
public:
    MoveData move;
    platform::Event<const MoveData&> onChosen;

    void OnPointerOver() override;
};

}  // namespace tileboard
