// The menu's way to the puzzles: held sideways, first in the row of buttons at the top
// (`rightOfRow` from the screen's right edge); upright, at the title's right beside the
// archive's button (`uprightRight` from the right edge; the row under the title is full).
#pragma once

#include "platform/object/Ref.h"

namespace platform {
class Button;
class Transform;
}  // namespace platform
class UiManager;

class PuzzlesButton {
public:
    static platform::Button& Build(platform::Transform& canvas, const platform::Ref<UiManager>& menu, float rightOfRow,
                                   float uprightRight);
};
