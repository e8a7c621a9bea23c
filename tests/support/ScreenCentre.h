// The middle of a rectangle of the UI on the screen, in pixels: where a finger taps a button.
#pragma once

#include "platform/object/Component.h"
#include "platform/ui/RectTransform.h"

namespace testing_support {

inline platform::Vector2 ScreenCentre(const platform::Component& part) {
    const auto corners = part.GetComponent<platform::RectTransform>()->GetScreenCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace testing_support
