// Arrows drawn on the flat board with the right mouse button, as annotations: press on one
// square, release on another, and an arrow joins their centres (in the second colour while
// the left Shift key is held). The next left click clears them all. They do not touch the game.
#pragma once

#include "core/Coord.h"
#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <memory>
#include <vector>

namespace platform {
class Camera;
class GameObject;
class Material;
}  // namespace platform
class BoardUI;

class ArrowDrawer : public platform::Component {
public:
    // The layer the arrows are drawn on, defined when first asked for.
    static constexpr int arrowsLayerIndex = 8;
    static int ArrowsLayer();

    // Scene settings.
    platform::Color arrowColA{0.35f, 0.66f, 0.22f, 0.80f};
    platform::Color arrowColB{0.92f, 0.45f, 0.14f, 0.80f};
    float lineWidth = 0.20f;
    float headSize = 0.15f;
    std::shared_ptr<platform::Material> material;  // each arrow draws with its own copy

    std::vector<platform::Ref<platform::GameObject>> activeArrows;  // oldest first
    platform::Ref<BoardUI> boardUI;
    platform::Ref<platform::Camera> cam;
    bool isDrawing = false;
    Coord startCoord;

    ArrowDrawer() = default;
    ArrowDrawer(const ArrowDrawer&) = delete;

    void Start() override;
    void Update() override;

    // An arrow from one square to another (a screen's own, such as the engine's move), and
    // every arrow gone. After Start.
    void CreateArrow(Coord from, Coord to, platform::Color colour);
    void ClearArrows();
};
