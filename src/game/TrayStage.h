// Stands the 3D trays' slots where the HUD's tray pictures are, whatever the orientation: a
// camera of their own (orthographic, drawing only the trays' layer, over the board) turned as
// the board's camera is turned, so a captured piece is seen from the board's angle and lit as
// the pieces on the board are. Each slot is placed on its picture's lower part, its piece
// scaled to stand as tall as the picture (a pawn as tall as a king, as in the flat trays).
// The HUD draws over the 3D passes, so a tray's backing is drawn here instead, behind the
// models (a backdrop on the trays' layer where the HUD's backing is, shown while it is). While the trays are empty
// their camera is off.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <utility>
#include <vector>

namespace platform {
class Camera;
class GameObject;
class RectTransform;
}  // namespace platform

class TrayStage : public platform::Component {
public:
    // How tall a piece stands in its slot, as a share of the slot's height.
    static constexpr float pieceHeight = 0.9f;

    platform::Ref<platform::Camera> cam;  // the trays' camera
    platform::Ref<platform::Camera> boardCamera;
    // Each slot object and the HUD picture it stands on.
    std::vector<std::pair<platform::Ref<platform::GameObject>, platform::Ref<platform::RectTransform>>> slots;
    // Each backdrop (a sprite of one pixel) and the HUD backing it stands for.
    std::vector<std::pair<platform::Ref<platform::GameObject>, platform::Ref<platform::RectTransform>>> backdrops;

    TrayStage() = default;
    TrayStage(const TrayStage&) = delete;

    void LateUpdate() override { Place(); }
    void Place();
};
