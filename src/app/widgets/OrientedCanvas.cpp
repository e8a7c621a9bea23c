// The canvas follows the screen each frame; setting the same size again costs nothing.
#include "app/widgets/OrientedCanvas.h"

#include "app/widgets/OrientedRect.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"

void OrientedCanvas::Fit() {
    if (auto* canvas = GetComponent<platform::Canvas>())
        canvas->referenceResolution =
            OrientedRect::ScreenUpright() ? platform::Vector2{1080, 1920} : platform::Vector2{1920, 1080};
}
