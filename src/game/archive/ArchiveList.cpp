// The pool's widgets are moved, not made: row k is shown by widget k % pool, so a scroll by a
// row fills one widget again, not all of them.
#include "game/archive/ArchiveList.h"

#include "game/scenes/HudStyle.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::TextAnchor;

// 170 - 24 = 146 units, which leaves 12 above and below the picture in its card.
constexpr float kPicture = ArchiveList::rowHeight - 24;
// The picture ends at 12 + 146 = 158, so text from 186 on keeps 28 units clear of it.
constexpr float kTextLeft = kPicture + 40;
// A press that moved less than this (in screen pixels) is a tap, not a drag.
constexpr float kTapSlack = 16;
constexpr float kWheelStep = 90;

}  // namespace

ArchiveList& ArchiveList::Create(platform::Transform& parent, int pool) {
    platform::Image& viewport = platform::UiBuilder::CreatePanel(parent, "Archive List", hud::kCard.WithAlpha(0));
    viewport.maskChildren = true;
    ArchiveList& list = viewport.gameObject().AddComponent<ArchiveList>();
    for (int i = 0; i < pool; i++) {
        Row row;
        platform::Image& card = platform::UiBuilder::CreatePanel(viewport.transform(), "Row", hud::kCard);
        // Cards and pictures take no presses themselves: the list receives them and works out the
        // row from the position.
        card.raycastTarget = false;
        platform::Transform& inside = card.transform();
        platform::Image& picture =
            platform::UiBuilder::CreateImage(inside, "Picture", platform::Color::White(), {kPicture, kPicture});
        picture.raycastTarget = false;
        platform::PlaceOf(picture).Place({0, 0.5f}, {0, 0.5f}, {12, 0}, {kPicture, kPicture}, {0, 0.5f});
        const struct {
            const char* name;
            float size;
            float top;
            platform::Color colour;
        } lines[] = {{"Players", hud::kNameSize, -14, hud::kText},
                     {"Details", hud::kSmallText, -72, hud::kQuietText},
                     {"Opening", hud::kSmallText, -116, hud::kQuietText}};
        platform::Label* made[3] = {};
        for (int l = 0; l < 3; l++) {
            platform::Label& label =
                hud::Text(inside, lines[l].name, "", lines[l].size, TextAnchor::UpperLeft, lines[l].colour);
            label.richText = false;  // names and tags are shown as written
            platform::PlaceOf(label).Place({0, 1}, {1, 1}, {kTextLeft, lines[l].top},
                                           {-kTextLeft - 20, lines[l].size * 1.3f}, {0, 1});
            made[l] = &label;
        }
        row.card = card;
        row.picture = picture;
        row.players = *made[0];
        row.details = *made[1];
        row.opening = *made[2];
        list.rows_.push_back(row);
        // The largest size_t matches no row, so a widget that was out of view at the first pass is
        // still filled when it first appears.
        list.filledFor_.push_back(static_cast<std::size_t>(-1));
    }
    return list;
}

// Only marks the work; LateUpdate does it, so several calls in one frame cost one filling.
void ArchiveList::Refresh(bool toTop) {
    if (toTop) scroll_ = 0;
    dirty_ = true;
}

float ArchiveList::ViewHeight() const {
    const auto* rect = GetComponent<platform::RectTransform>();
    return rect ? rect->rect().height : 0;
}

void ArchiveList::ClampScroll() {
    // The last row has no gap after it: ten rows are 10 * 182 - 12 = 1808 units, and a view of
    // 1000 scrolls to 808 at most. A list shorter than the view gives a negative number, which the
    // inner max raises to 0 because std::clamp needs its upper bound not below the lower.
    const float content = static_cast<float>(rowCount) * Step() - rowGap;
    scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, content - ViewHeight()));
}

std::size_t ArchiveList::FirstShown() const { return static_cast<std::size_t>(std::floor(scroll_ / Step())); }

void ArchiveList::LateUpdate() {
    platform::Selectable::LateUpdate();
    // rowCount is public and may have shrunk since the last frame, so the scroll is put right
    // before any row is worked out from it.
    ClampScroll();
    const std::size_t first = FirstShown();
    const std::size_t pool = rows_.size();
    const float into = scroll_ - static_cast<float>(first) * Step();
    const float view = ViewHeight();
    for (std::size_t w = 0; w < pool; w++) {
        Row& row = rows_[w];
        if (!row.card) continue;
        // Gives each widget the one row in first .. first + pool - 1 that leaves its own number
        // modulo pool. With a pool of 12 and first = 14, widget 2 shows row 14, widget 0 row 24
        // and widget 1 row 25.
        const std::size_t index = first + (w + pool - first % pool) % pool;
        const float top = static_cast<float>(index - first) * Step() - into;
        const bool shown = index < rowCount && top < view;
        row.card->gameObject().SetActive(shown);
        if (!shown) continue;
        platform::PlaceOf(*row.card).Place({0, 1}, {1, 1}, {0, -top}, {0, rowHeight}, {0.5f, 1});
        if ((dirty_ || filledFor_[w] != index) && fill) {
            fill(index, row);
            filledFor_[w] = index;
        }
    }
    dirty_ = false;
}

void ArchiveList::OnUiPointerClick(const platform::PointerEvent& e) {
    const platform::Vector2 moved{e.position.x - e.pressPosition.x, e.position.y - e.pressPosition.y};
    if (std::hypot(moved.x, moved.y) > kTapSlack) return;
    const auto* rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    const platform::Vector2 local = rect->ScreenToLocalPoint(e.position);
    // Local y grows upwards, so the distance down from the view's top is yMax less y; the scroll
    // makes it a distance from the first row's top.
    const float fromTop = rect->rect().yMax() - local.y + scroll_;
    if (fromTop < 0) return;
    const auto index = static_cast<std::size_t>(fromTop / Step());
    const float inRow = fromTop - static_cast<float>(index) * Step();
    // A tap in the gap chooses nothing: 175 units down is row 0, but 175 is past its height of
    // 170. At 400 the row is 2, 36 units into it.
    if (index < rowCount && inRow <= rowHeight) onChosen.Invoke(index);
}

void ArchiveList::OnUiDrag(const platform::PointerEvent& e) {
    const auto* rect = GetComponent<platform::RectTransform>();
    // The drag comes in screen pixels and the scroll is in canvas units; a scale of zero could not
    // be divided by.
    if (!rect || rect->pixelsPerUnit() <= 0) return;
    scroll_ += e.delta.y / rect->pixelsPerUnit();  // a finger moving up shows what is below
    ClampScroll();
}

void ArchiveList::OnUiScroll(platform::Vector2 delta) {
    scroll_ -= delta.y * kWheelStep;
    ClampScroll();
}
