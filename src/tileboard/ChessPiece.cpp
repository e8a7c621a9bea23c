/*
 * Announces presses on a piece and moves its picture, either at once or by a coroutine that
 * advances it each frame. The coroutine, its handle and the raised flag belong together: whatever
 * stops a slide early must also lower the picture, because the stopped coroutine no longer can.
 * Board tiles and chessPosition are left to the caller.
 */
#include "tileboard/ChessPiece.h"

#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace tileboard {

namespace {
// A sliding picture draws above the pieces standing still.
constexpr int kSlidingOrderBoost = 10;
}  // namespace

void ChessPiece::Start() { sRend = GetComponent<platform::SpriteRenderer>(); }

void ChessPiece::OnPointerOver() {
    if (platform::Input::GetMouseButtonDown(0)) onPressed.Invoke(*this);
}

void ChessPiece::MovePiece(platform::Vector2 position) {
    moveTo = position;
    if (!gameObject().activeInHierarchy()) {
        PlaceAt(position);
        return;
    }
    if (slide_) StopRoutine(slide_);
    // The slide just stopped never reached its own lowering, so it is done here before the next
    // one raises the picture again.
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
    // Repeated calls change nothing, so the boost of 10 is added and taken off exactly once per
    // slide.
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
        // Halfway through, at 0.11 s, t is 0.5 and eased is 1 - 0.125 = 0.875; t capped at 1 makes
        // the last step land exactly on the target.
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
