// Markers are copies of the overlay's templates, made children of the piece so they go with it.
#include "tileboard/ChessPiece.h"

#include "platform/object/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/Time.h"
#include "tileboard/BoardManager.h"
#include "tileboard/GameManagerNew.h"
#include "tileboard/OverlayCheck.h"
#include "tileboard/SwapBox.h"

#include <algorithm>

namespace tileboard {

namespace {
template <class T>
T* FindOnTagged(const char* tag) {
    platform::GameObject* object = platform::GameObject::FindWithTag(tag);
    return object ? object->GetComponent<T>() : nullptr;
}

// A sliding picture draws above the pieces standing still.
constexpr int kSlidingOrderBoost = 10;
}  // namespace

ChessPiece::ChessPiece() : movement(BoardManager::Instance()) {}

void ChessPiece::Start() {
    sRend = GetComponent<platform::SpriteRenderer>();
    gameManager = FindOnTagged<GameManagerNew>(GameManagerNew::kTag);
    overlay = FindOnTagged<OverlayCheck>(OverlayCheck::kTag);
}

void ChessPiece::OnPointerOver() {
    if (!platform::Input::GetMouseButtonDown(0) || !gameManager || !overlay) return;
    if (team != PlayerTeam::WHITE || !gameManager->HumanMayMove()) return;
    ShowMoves();
}

void ChessPiece::ShowMoves() {
    // Markers are children of the piece: it stands still on its tile while they show.
    PlaceAt(chessPosition);
    moves.clear();
    overlay->RemoveObject(OverlayCheck::kHighlightTag);
    moves = movement.GetMoves(*this, chessPosition);
    for (const MoveData& move : moves) {
        const platform::GameObject* model = (move.pieceKilled ? overlay->killHighlight : overlay->moveHighlight).get();
        if (!model) continue;
        platform::GameObject& marker = OverlayCheck::Place(*model, move.secondPosition->position, &transform());
        if (SwapBox* box = marker.GetComponent<SwapBox>()) box->move = move;
    }
    if (overlay->selectHighlight) OverlayCheck::Place(*overlay->selectHighlight, chessPosition, &transform());
}

void ChessPiece::MovePiece(platform::Vector2 position) {
    moveTo = position;
    if (!gameObject().activeInHierarchy()) {
        PlaceAt(position);
        return;
    }
    if (slide_) StopRoutine(slide_);
    Raise(false);
    slide_ = StartRoutine(Slide({position.x, position.y, transform().position().z}));
}

void ChessPiece::PlaceAt(platform::Vector2 position) {
    if (slide_) StopRoutine(slide_);
    slide_ = {};
    Raise(false);
    transform().SetPosition({position.x, position.y, transform().position().z});
}

void ChessPiece::Raise(bool raised) {
    if (raised == raised_) return;
    raised_ = raised;
    if (!sRend) sRend = GetComponent<platform::SpriteRenderer>();
    if (sRend) sRend->sortingOrder += raised ? kSlidingOrderBoost : -kSlidingOrderBoost;
}

platform::Routine ChessPiece::Slide(platform::Vector3 to) {
    const platform::Vector3 from = transform().position();
    Raise(true);
    for (float elapsed = 0; elapsed < kSlideSeconds;) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
        const float t = std::min(elapsed / kSlideSeconds, 1.0f);
        const float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // quick start, soft landing
        transform().SetPosition(from + (to - from) * eased);
    }
    Raise(false);
    slide_ = {};
}

void ChessPiece::SetType(PieceType newType, std::shared_ptr<platform::Sprite> sprite) {
    type = newType;
    if (!sRend) sRend = GetComponent<platform::SpriteRenderer>();
    if (sRend) sRend->sprite = std::move(sprite);
}

}  // namespace tileboard
