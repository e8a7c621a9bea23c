// The warm board's colours, shared by every board, flat or 3D: the two square colours and the
// tints of the marks laid over them (the legal-move dot, the capture ring, the selected square,
// the last move), and those tints laid over a square for a view that colours squares instead
// of marking them.
#pragma once

#include "choices/Settings.h"
#include "platform/Math.h"
#include "view/SquareColours.h"

struct BoardColours {
    static constexpr platform::Color lightSquare{0.93f, 0.85f, 0.72f};
    static constexpr platform::Color darkSquare{0.71f, 0.53f, 0.39f};
    static constexpr platform::Color legalMark{0.16f, 0.24f, 0.10f, 0.36f};
    static constexpr platform::Color captureMark{0.16f, 0.24f, 0.10f, 0.42f};
    static constexpr platform::Color selectedMark{0.56f, 0.72f, 0.28f, 0.55f};
    static constexpr platform::Color lastMoveMark{0.93f, 0.80f, 0.28f, 0.45f};
    static constexpr platform::Color checkMark{0.92f, 0.14f, 0.10f, 0.95f};

    // The two square colours of each of the player's board colours: the warm wood above, green
    // and cream, blue and grey, and a high-contrast pair whose light and dark differ in
    // brightness by far more than in hue, so they part for every kind of colour vision.
    struct Squares {
        platform::Color light, dark;
    };
    static Squares SquaresOf(choices::Settings::Board board);

    // A square's plain colour and, as tints of it, the marks' colours laid over it.
    static SquareColours ColoursFor(platform::Color normal);
    // `tint` laid over `base` by its alpha; opaque.
    static platform::Color Over(platform::Color base, platform::Color tint);
};
