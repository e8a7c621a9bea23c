// One arrow over a board view from a move's start square to its target: the hint. On the flat
// board it lies in front of the pieces; on the 3D board it lies flat just above the squares,
// under the pieces. Main thread only.
#pragma once

#include "core/Move.h"
#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <memory>

namespace platform {
class GameObject;
class Material;
}  // namespace platform
class BoardView;

class HintArrow : public platform::Component {
public:
    platform::Ref<BoardView> view;
    // The board lies in the x-y plane (the flat view) or in the x-z plane (the 3D views).
    bool flat = true;
    platform::Color colour{0.18f, 0.52f, 0.95f, 0.82f};
    float lineWidth = 0.2f;
    float headSize = 0.16f;

    HintArrow() = default;
    HintArrow(const HintArrow&) = delete;

    // The arrow of `move`, in place of any other.
    void Show(Move move);
    void Hide();
    // The move shown, or the invalid move.
    Move shown() const { return shown_; }
    // The arrow's object while one is shown.
    platform::GameObject* arrow() const { return arrow_.get(); }

private:
    Move shown_ = Move::InvalidMove();
    platform::Ref<platform::GameObject> arrow_;
    std::shared_ptr<platform::Material> material_;
};
