/*
 * Applies a stored placement by passing its five values to the rectangle.
 */
#include "platform/ui/Placement.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void RectPlacement::ApplyTo(RectTransform& rect) const { rect.Place(anchorMin, anchorMax, position, size, pivot); }

}  // namespace platform
