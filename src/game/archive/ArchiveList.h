// The archive's list of games: a viewport that shows only the rows in view, from a small pool
// of row widgets filled as the list scrolls (so a thousand games cost no more than ten), a
// drag or the wheel to scroll, and a tap on a row to choose its game.
#pragma once

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace platform {
class Image;
class Label;
class Transform;
}  // namespace platform

class ArchiveList : public platform::Selectable {
public:
    // One row's widgets: its card, the small board picture and three lines of text.
    struct Row {
        platform::Ref<platform::Image> card;
        platform::Ref<platform::Image> picture;
        platform::Ref<platform::Label> players;  // "Ann – Bob   1-0"
        platform::Ref<platform::Label> details;  // when, the moves, against whom
        platform::Ref<platform::Label> opening;  // the opening's name, or why the file does not read
    };

    static constexpr float rowHeight = 170;
    static constexpr float rowGap = 12;

    // The rows there are, and what fills the row widget shown for row `index`.
    std::size_t rowCount = 0;
    std::function<void(std::size_t index, Row& row)> fill;
    platform::Event<std::size_t> onChosen;

    // A list of `pool` row widgets (as many as the tallest viewport shows, and one more) in a
    // masking viewport under `parent`, placed by the caller.
    static ArchiveList& Create(platform::Transform& parent, int pool);

    // Fills the rows again (the rows changed); `toTop` scrolls back to the first.
    void Refresh(bool toTop = false);
    float scroll() const { return scroll_; }
    // The first row in view.
    std::size_t FirstShown() const;

    void LateUpdate() override;
    void OnUiPointerClick(const platform::PointerEvent& e) override;
    void OnUiDrag(const platform::PointerEvent& e) override;
    void OnUiScroll(platform::Vector2 delta) override;

private:
    std::vector<Row> rows_;
    std::vector<std::size_t> filledFor_;  // the row each widget was last filled for
    float scroll_ = 0;                    // units from the top of the first row
    bool dirty_ = true;

    float Step() const { return rowHeight + rowGap; }
    float ViewHeight() const;
    void ClampScroll();
};
