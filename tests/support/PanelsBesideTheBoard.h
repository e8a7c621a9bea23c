// Where the panels of a developer board stand on the screen: every panel of a canvas (its
// direct children that are shown) inside the screen and clear of the flat board's squares, for
// the layout tests of the boards whose panels surround the board, on screens of any shape.
#pragma once

#include "BoardGestures.h"
#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/RectTransform.h"
#include "view/BoardView.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace testing_support {

inline void ExpectPanelsBesideTheBoard(const BoardView& view, const platform::Transform& canvas) {
    const platform::Vector2 a1 = SquareOnScreen(view, "a1"), h8 = SquareOnScreen(view, "h8");
    // Seven squares lie between the centres of a1 and h8.
    const float half = std::abs(h8.x - a1.x) / 14;
    const float left = std::min(a1.x, h8.x) - half, right = std::max(a1.x, h8.x) + half;
    const float bottom = std::min(a1.y, h8.y) - half, top = std::max(a1.y, h8.y) + half;
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    constexpr float slack = 1;  // rounding of a pixel
    for (std::size_t i = 0; i < canvas.childCount(); ++i) {
        const platform::GameObject& panel = canvas.GetChild(i).gameObject();
        if (!panel.activeInHierarchy()) continue;
        SCOPED_TRACE(panel.name);
        const auto corners = panel.GetComponent<platform::RectTransform>()->GetScreenCorners();
        const platform::Vector2 low = corners[0], high = corners[2];
        EXPECT_TRUE(high.x <= left + slack || low.x >= right - slack || high.y <= bottom + slack ||
                    low.y >= top - slack)
            << "clear of the squares";
        EXPECT_TRUE(low.x >= -slack && low.y >= -slack && high.x <= width + slack && high.y <= height + slack)
            << "on the screen";
    }
}

}  // namespace testing_support
