// A drag is measured in the rows' own units, so a row follows the finger on any screen.
#include "game/MoveListArea.h"

#include "game/GameMoveList.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

void MoveListArea::OnUiPointerDown(const platform::PointerEvent& e) {
    Selectable::OnUiPointerDown(e);
    dragged_ = false;
    if (list) firstRowAtPress_ = list->firstRow();
}

void MoveListArea::OnUiDrag(const platform::PointerEvent& e) {
    const platform::RectTransform* area = GetComponent<platform::RectTransform>();
    if (!list || !area) return;
    // Up the screen brings later rows into sight.
    const float moved = area->ScreenToLocalPoint(e.position).y - area->ScreenToLocalPoint(e.pressPosition).y;
    if (std::abs(moved) > GameMoveList::rowHeight / 3) dragged_ = true;
    if (!dragged_) return;
    const int rows = static_cast<int>(std::lround(moved / GameMoveList::rowHeight));
    list->Scroll(firstRowAtPress_ + rows - list->firstRow());
}

void MoveListArea::OnUiPointerClick(const platform::PointerEvent& e) {
    if (!list || dragged_) return;
    if (const std::optional<int> shown = list->MoveAt(e.position)) list->onShow.Invoke(*shown);
}

void MoveListArea::OnUiScroll(platform::Vector2 delta) {
    if (!list || delta.y == 0) return;
    list->Scroll(delta.y > 0 ? -1 : 1);
}
