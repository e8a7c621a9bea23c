// The canvas follows the screen each frame; setting the same size again costs nothing.
#include "platform/ui/OrientedCanvas.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/OrientedRect.h"

namespace platform {

void OrientedCanvas::Fit() {
    if (auto* canvas = GetComponent<Canvas>())
        canvas->referenceResolution = OrientedRect::ScreenUpright() ? Vector2{1080, 1920} : Vector2{1920, 1080};
}

}  // namespace platform
