// The colours of the flat board's squares, for every picture of the board (the game's view and
// the menu's showcase board).
#pragma once

#include "platform/Math.h"

struct BoardPalette {
    static constexpr platform::Color lightSquare{0.93f, 0.85f, 0.72f};
    static constexpr platform::Color darkSquare{0.71f, 0.53f, 0.39f};
};
