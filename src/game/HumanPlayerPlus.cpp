#include "game/HumanPlayerPlus.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "view/BoardPlus.h"
#include "view/CameraMovement.h"

namespace Chess::Game {

HumanPlayerPlus::HumanPlayerPlus(Board& board, BoardPlus& view, platform::Camera* camera,
                                 CameraMovement* cameraMovement)
    : HumanPlayerBase(
          board, view, camera,
          Rules{.dragFamily = true, .tapFamilyDetails = false, .resetBeforeMove = true, .logDragging = false}),
      view(view), cameraMovement(cameraMovement) {}

void HumanPlayerPlus::Update() {
    HumanPlayerBase::Update();
    if (currentState == InputState::DraggingPiece && cameraMovement) cameraMovement->gesture().Claim();
}

bool HumanPlayerPlus::MapPointer(platform::Vector2 screen, platform::Vector3& squarePoint,
                                 platform::Vector3& dragPoint) {
    if (!cam || !view) return false;
    const platform::Transform* carried =
        currentState == InputState::DraggingPiece
            ? &view->squarePieceObjects[selectedPieceSquare.fileIndex][selectedPieceSquare.rankIndex]->transform()
            : nullptr;
    for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(cam->ScreenPointToRay(screen))) {
        if (carried && hit.transform().IsChildOf(*carried)) continue;
        squarePoint = hit.transform().position();
        dragPoint = hit.point;
        return true;
    }
    return false;
}

}  // namespace Chess::Game
