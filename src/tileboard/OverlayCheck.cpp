/*
 * Shows a piece's moves as markers and passes on the one the player picks. ShowMoves lists the
 * moves through MoveFunction, places a marker for each and subscribes to its SwapBox, whose
 * announcement is repeated through onMoveChosen.
 */
#include "tileboard/OverlayCheck.h"

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "tileboard/BoardManager.h"
#include "tileboard/ChessPiece.h"
#include "tileboard/MoveFunction.h"
#include "tileboard/SwapBox.h"

namespace tileboard {

void OverlayCheck::Update() {
    if (platform::Input::GetMouseButtonDown(1)) RemoveObject(kHighlightTag);
}

void OverlayCheck::ShowMoves(ChessPiece& piece) {
    piece.PlaceAt(piece.chessPosition);
    piece.moves.clear();
    // Old markers must go before new ones are placed, since removal by tag would catch both.
    RemoveObject(kHighlightTag);
    piece.moves = MoveFunction(BoardManager::Instance()).GetMoves(piece, piece.chessPosition);
    // The handlers hold a Ref and test it, so a marker pressed after this component is gone does
    // nothing.
    const platform::Ref<OverlayCheck> self(this);
    for (const MoveData& move : piece.moves) {
        const platform::GameObject* model = (move.pieceKilled ? killHighlight : moveHighlight).get();
        // Without a template the move goes unmarked but stays in piece.moves.
        if (!model) continue;
        platform::GameObject& marker = Place(*model, move.secondPosition->position, &piece.transform());
        if (SwapBox* box = marker.GetComponent<SwapBox>()) {
            box->move = move;
            box->onChosen.Add([self](const MoveData& chosen) {
                if (self) self->onMoveChosen.Invoke(chosen);
            });
        }
    }
    if (selectHighlight) Place(*selectHighlight, piece.chessPosition, &piece.transform());
}

void OverlayCheck::RemoveObject(const std::string& tag) {
    for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag(tag))
        platform::GameObject::Destroy(*object);
}

platform::GameObject& OverlayCheck::Place(const platform::GameObject& model, platform::Vector2 tile,
                                          platform::Transform* parent) {
    const platform::Vector3 at{tile.x, tile.y, model.transform().position().z};
    return platform::GameObject::Instantiate(model, at, platform::Identity(), parent);
}

}  // namespace tileboard
