// The arrow is the annotations' arrow shape, built in the board's plane.
#include "view/HintArrow.h"

#include "core/BoardRepresentation.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "view/ArrowDrawer.h"
#include "view/ArrowMesh.h"
#include "view/BoardView.h"

namespace {

// In front of the flat board's pieces and a dragged one; just above the 3D board's squares.
constexpr float kFlatDepth = -1.5f;
constexpr float kHeightAboveSquares = 0.02f;

}  // namespace

void HintArrow::Show(Move move) {
    Hide();
    if (!view || move.IsInvalid()) return;
    const platform::Vector3 start = view->PositionFromCoord(BoardRepresentation::CoordFromIndex(move.StartSquare()), 0);
    const platform::Vector3 end = view->PositionFromCoord(BoardRepresentation::CoordFromIndex(move.TargetSquare()), 0);
    platform::GameObject& arrow = platform::GameObject::Create("Hint Arrow", &transform());
    if (flat) arrow.layer = ArrowDrawer::ArrowsLayer();
    if (!material_) material_ = std::make_shared<platform::Material>("Unlit/Transparent");
    auto& renderer = arrow.AddComponent<platform::MeshRenderer>();
    renderer.sharedMaterial = material_;
    renderer.material().color = colour;
    auto& filter = arrow.AddComponent<platform::MeshFilter>();
    if (flat) {
        arrow.transform().SetPosition({0, 0, kFlatDepth});
        filter.mesh =
            ArrowMesh::CreateArrowMesh(nullptr, {start.x, start.y}, {end.x, end.y}, lineWidth, headSize, true);
    } else {
        // The shape's plane turned flat: its y runs along the board's z.
        arrow.transform().SetPosition({0, kHeightAboveSquares, 0});
        arrow.transform().SetRotation(platform::Euler(90, 0, 0));
        filter.mesh =
            ArrowMesh::CreateArrowMesh(nullptr, {start.x, start.z}, {end.x, end.z}, lineWidth, headSize, true);
    }
    arrow_ = &arrow;
    shown_ = move;
}

void HintArrow::Hide() {
    if (arrow_) platform::GameObject::Destroy(*arrow_);
    arrow_ = {};
    shown_ = Move::InvalidMove();
}
