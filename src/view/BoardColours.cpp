/*
 * Blends the marks' tints into a square's colour in advance, so a view can show a mark by
 * recolouring the tile.
 */
#include "view/BoardColours.h"

using platform::Color;

// A base red of 0.71 under a tint of red 0.93 and alpha 0.45 becomes 0.71 + 0.22 * 0.45 = 0.809.
Color BoardColours::Over(Color base, Color tint) {
    const float a = tint.a;
    return {base.r + (tint.r - base.r) * a, base.g + (tint.g - base.g) * a, base.b + (tint.b - base.b) * a, 1};
}

BoardColours::Squares BoardColours::SquaresOf(choices::Settings::Board board) {
    using Board = choices::Settings::Board;
    switch (board) {
        case Board::Wood: return {lightSquare, darkSquare};
        case Board::Green: return {{0.93f, 0.93f, 0.82f}, {0.46f, 0.59f, 0.34f}};
        case Board::Blue: return {{0.87f, 0.89f, 0.91f}, {0.46f, 0.56f, 0.67f}};
        case Board::HighContrast: return {{0.97f, 0.97f, 0.95f}, {0.24f, 0.33f, 0.52f}};
    }
    // Reached by a value outside the cases.
    return {lightSquare, darkSquare};
}

SquareColours BoardColours::ColoursFor(Color normal) {
    return {normal, Over(normal, legalMark), Over(normal, selectedMark), Over(normal, lastMoveMark),
            Over(normal, lastMoveMark.WithAlpha(0.6f))};
}
