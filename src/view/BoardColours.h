// The warm board's colours, shared by every board drawn flat: the two square colours and the
// tints of the marks laid over them (the legal-move dot, the capture ring, the selected square,
// the last move).
#pragma once

#include "platform/Math.h"

struct BoardColours {
    static constexpr platform::Color lightSquare{0.93f, 0.85f, 0.72f};
    static constexpr platform::Color darkSquare{0.71f, 0.53f, 0.39f};
    static constexpr platform::Color legalMark{0.16f, 0.24f, 0.10f, 0.36f};
    static constexpr platform::Color captureMark{0.16f, 0.24f, 0.10f, 0.42f};
    static constexpr platform::Color selectedMark{0.56f, 0.72f, 0.28f, 0.55f};
    static constexpr platform::Color lastMoveMark{0.93f, 0.80f, 0.28f, 0.45f};
};
