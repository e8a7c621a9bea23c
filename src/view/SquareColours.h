// The colours of one kind of square (light or dark): plain, and the tints of the view that
// marks squares by colouring them rather than by placing marks on them.
#pragma once

#include "platform/Math.h"

struct SquareColours {
    platform::Color normal;
    platform::Color legal;
    platform::Color selected;
    platform::Color moveFromHighlight;
    platform::Color moveToHighlight;
};
