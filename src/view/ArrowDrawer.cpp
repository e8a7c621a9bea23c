/*
 * Polls the mouse each frame and turns a right-button drag between two squares into an arrow
 * object. A press stores the start square, the release builds the mesh through ArrowMesh, and the
 * new arrow joins activeArrows, whose size sets its depth and which a left click empties. Start
 * must have found the board and the camera before Update does anything.
 */
#include "view/ArrowDrawer.h"

#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "view/ArrowMesh.h"
#include "view/BoardUI.h"

using platform::Input;
using platform::Vector3;

namespace {
constexpr int kRightButton = 1;
constexpr int kLeftButton = 0;
}  // namespace

int ArrowDrawer::ArrowsLayer() {
    // Looked up by name first, so a layer already defined as "Arrows" keeps its index and is not
    // defined twice.
    const int layer = platform::Layers::NameToLayer("Arrows");
    if (layer >= 0) return layer;
    platform::Layers::Define(arrowsLayerIndex, "Arrows");
    return arrowsLayerIndex;
}

void ArrowDrawer::Start() {
    activeArrows.clear();
    boardUI = platform::GameObject::FindObjectOfType<BoardUI>();
    cam = platform::Camera::main();
    if (!material) material = std::make_shared<platform::Material>("Unlit/Transparent");
}

void ArrowDrawer::Update() {
    if (!boardUI || !cam) return;
    const platform::Vector2 mouse = Input::mousePosition();
    const Vector3 p = cam->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    // A press off the board sets isDrawing to false, so startCoord is used only after a press that
    // hit a square.
    if (Input::GetMouseButtonDown(kRightButton)) isDrawing = boardUI->TryGetSquareUnderMouse(p, startCoord);
    Coord endCoord;
    // A release off the board draws nothing; the next press sets isDrawing afresh. Shift counts at
    // the release, not at the press.
    if (isDrawing && Input::GetMouseButtonUp(kRightButton) && boardUI->TryGetSquareUnderMouse(p, endCoord)) {
        isDrawing = false;
        CreateArrow(startCoord, endCoord, Input::GetKey(platform::KeyCode::LeftShift) ? arrowColB : arrowColA);
    }
    if (Input::GetMouseButtonDown(kLeftButton)) ClearArrows();
}

void ArrowDrawer::CreateArrow(Coord from, Coord to, platform::Color colour) {
    platform::GameObject& arrow = platform::GameObject::Create("Arrow", &transform());
    arrow.layer = ArrowsLayer();
    auto& renderer = arrow.AddComponent<platform::MeshRenderer>();
    auto& filter = arrow.AddComponent<platform::MeshFilter>();
    // Shared at first; asking for the renderer's own material copies it for this colour.
    renderer.sharedMaterial = material;
    renderer.material().color = colour;
    // Each newer arrow in front of the older ones, all in front of the board, its pieces and
    // a dragged piece.
    arrow.transform().SetPosition({0, 0, -0.1f * static_cast<float>(activeArrows.size()) - 1});
    const Vector3 start = boardUI->PositionFromCoord(from, 0), end = boardUI->PositionFromCoord(to, 0);
    // Passing no mesh gives each arrow its own, so a new arrow cannot reshape an older one.
    filter.mesh = ArrowMesh::CreateArrowMesh(nullptr, {start.x, start.y}, {end.x, end.y}, lineWidth, headSize, true);
    activeArrows.push_back(arrow);
}

void ArrowDrawer::ClearArrows() {
    for (auto it = activeArrows.rbegin(); it != activeArrows.rend(); ++it) {
        platform::Log("Destroy Arrow");
        // An arrow may already be gone, so its Ref is tested first.
        if (*it) platform::GameObject::Destroy(**it);
    }
    activeArrows.clear();
}
