#include "game/TrayStage.h"

#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace {

// In front of the trays' camera, in world units (a pixel each).
constexpr float kDepth = 500;

}  // namespace

void TrayStage::Place() {
    if (!cam) return;
    // A world unit to a pixel, so slots are placed and sized in pixels.
    cam->orthographicSize = static_cast<float>(std::max(1, platform::Screen::height())) / 2;
    if (boardCamera) cam->transform().SetRotation(boardCamera->transform().rotation());
    for (const auto& [slot, picture] : slots) {
        if (!slot || !picture) continue;
        const auto corners = picture->GetScreenCorners();
        const float height = corners[1].y - corners[0].y;
        const float x = (corners[0].x + corners[2].x) / 2;
        // The piece's foot a little above the picture's bottom: the piece rises from there.
        const float y = corners[0].y + height * 0.18f;
        slot->transform().SetPosition(cam->ScreenToWorldPoint({x, y, kDepth}));
        slot->transform().SetRotation(platform::Identity());
        slot->transform().SetLocalScale(platform::Vector3(height * pieceScale));
    }
}
