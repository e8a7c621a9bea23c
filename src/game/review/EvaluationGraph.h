// The evaluation graph of a reviewed game: a column per position, white's winning chance
// rising from the bottom (black's the dark part above), the columns after a mistake or a
// blunder in its mark's colour, the position shown picked out. A tap (or a drag) on it
// chooses the position under the finger.
#pragma once

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"
#include "review/MoveMark.h"

#include <optional>
#include <vector>

namespace platform {
class Image;
class Transform;
}  // namespace platform

class EvaluationGraph : public platform::Selectable {
public:
    // The position chosen by a tap or a drag.
    platform::Event<int> onPositionChosen;

    // A graph of `positions` columns filling `parent` (a rectangle of the UI); the position
    // shown in `accent`, the even line in `quiet`.
    static EvaluationGraph& Create(platform::Transform& parent, int positions, platform::Color accent,
                                   platform::Color quiet);

    // White's chance in each position (none while it is not analysed), the mark of the move
    // that led to each (none for the start), and the position shown.
    void Show(const std::vector<std::optional<double>>& whiteChances, const std::vector<MoveMark>& marks, int shown);

    void OnUiPointerClick(const platform::PointerEvent& e) override;
    void OnUiDrag(const platform::PointerEvent& e) override;

private:
    std::vector<platform::Ref<platform::Image>> columns;
    platform::Color accent;

    void ChooseAt(platform::Vector2 screen);
};
