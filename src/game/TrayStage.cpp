#include "game/TrayStage.h"

#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace {

// In front of the trays' camera, in world units (a pixel each); the backdrops behind the pieces.
constexpr float kDepth = 500;
constexpr float kBackdropDepth = 1500;

// The height of the model standing in a slot, in its own units; 1 for an empty slot.
float PieceHeight(const platform::GameObject& slot) {
    if (slot.transform().childCount() == 0) return 1;
    const auto* filter = slot.transform().GetChild(0).gameObject().GetComponent<platform::MeshFilter>();
    return filter && filter->mesh ? std::max(filter->mesh->bounds().max().y, 0.1f) : 1.0f;
}

}  // namespace

void TrayStage::Place() {
    if (!cam) return;
    // A world unit to a pixel, so slots are placed and sized in pixels.
    cam->orthographicSize = static_cast<float>(std::max(1, platform::Screen::height())) / 2;
    if (boardCamera) cam->transform().SetRotation(boardCamera->transform().rotation());
    // With empty trays the camera has nothing to draw; it stays off and costs no pass.
    bool anyPiece = false;
    for (const auto& [slot, picture] : slots) {
        if (!slot || !picture) continue;
        anyPiece = anyPiece || slot->transform().childCount() > 0;
        const auto corners = picture->GetScreenCorners();
        const float height = corners[1].y - corners[0].y;
        const float x = (corners[0].x + corners[2].x) / 2;
        // The piece's foot a little above the picture's bottom: the piece rises from there.
        const float y = corners[0].y + height * 0.1f;
        slot->transform().SetPosition(cam->ScreenToWorldPoint({x, y, kDepth}));
        slot->transform().SetRotation(platform::Identity());
        slot->transform().SetLocalScale(platform::Vector3(height * pieceHeight / PieceHeight(*slot)));
    }
    for (const auto& [backdrop, backing] : backdrops) {
        if (!backdrop || !backing) continue;
        const bool shown = backing->gameObject().activeInHierarchy();
        backdrop->SetActive(shown);
        if (!shown) continue;
        const auto corners = backing->GetScreenCorners();
        const platform::Vector2 middle = (corners[0] + corners[2]) * 0.5f;
        backdrop->transform().SetPosition(cam->ScreenToWorldPoint({middle.x, middle.y, kBackdropDepth}));
        backdrop->transform().SetRotation(cam->transform().rotation());
        // The sprite is one pixel at a hundred to the unit.
        backdrop->transform().SetLocalScale(
            {(corners[2].x - corners[0].x) * 100, (corners[2].y - corners[0].y) * 100, 1});
    }
    cam->enabled = anyPiece;
}
