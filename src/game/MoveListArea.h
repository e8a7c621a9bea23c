// The rows of the move list as one touch area: a tap on a move asks for the position after
// it, a drag up or down scrolls the rows under the finger, the wheel scrolls a row a notch.
#pragma once

#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

class GameMoveList;

class MoveListArea : public platform::Selectable {
public:
    platform::Ref<GameMoveList> list;

    void OnUiPointerDown(const platform::PointerEvent& e) override;
    void OnUiDrag(const platform::PointerEvent& e) override;
    void OnUiPointerClick(const platform::PointerEvent& e) override;
    void OnUiScroll(platform::Vector2 delta) override;

private:
    int firstRowAtPress_ = 0;
    bool dragged_ = false;  // the press moved the rows: its release picks nothing
};
