/*
 * Turns the screen's shape into a camera half-height, taking the larger of two view heights so
 * that both limits hold.
 */
#include "view/Board2DLayout.h"

#include <algorithm>

float Board2DLayout::OrthographicSize(int screenWidth, int screenHeight) const {
    const float aspect = static_cast<float>(std::max(1, screenWidth)) / std::max(1, screenHeight);
    const float framed = FramedSize();
    float viewHeight;
    if (aspect >= 1) {
        // At 1920x1080 the height limit decides: 9.1 / 0.9 = 10.11 against 9.14.
        viewHeight = std::max(framed / landscapeBoardHeight, framed / ((1 - 2 * landscapeSideColumn) * aspect));
    } else {
        viewHeight = std::max(framed / (portraitBoardWidth * aspect), framed / (1 - 2 * portraitBand));
    }
    return viewHeight / 2;
}
