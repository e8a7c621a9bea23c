// The two arrangements of the HUD, in reference units of their canvas.
#include "game/HudLayout.h"

#include "game/ScoreSheet.h"
#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::RectTransform;
using platform::Vector2;

// The flat board takes at most 90% of a landscape screen's height and keeps a fifth of the
// width free on each side; in portrait it takes nearly the whole width, leaving bands of at
// least a sixth of the height above and below. The HUD keeps to those columns and bands.
constexpr float kMargin = 40;     // from the screen's edges and the board's
constexpr float kBoardEdge = 54;  // landscape: the board's top and bottom from the screen's
constexpr float kCardGap = 16;
constexpr Vector2 kLandscapeCard{400, 200};
constexpr float kCompactCardHeight = 150;   // landscape without the clock: picture, name and colour
constexpr Vector2 kPortraitCard{778, 140};  // the width beside the undo button
constexpr float kSlot = 48;                 // a tray slot: two rows of eight in landscape, one row in portrait
constexpr float kPortraitResultHeight = 90;
constexpr float kResultHeight = 120;  // landscape: two lines of the result
constexpr Vector2 kPauseSize{110, 110};
constexpr Vector2 kUndoSize{230, 110};
constexpr Vector2 kResetViewSize{260, 96};
constexpr float kPortraitMargin = 24;
constexpr int kLandscapeRows = 10;
constexpr int kPortraitRows = 3;
constexpr float kRowHeight = 40;  // a line of the score sheet's text

void Place(const platform::Ref<RectTransform>& rect, Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    if (rect) rect->Place(anchor, anchor, position, size, pivot);
}

// Slots in rows from the top left of the tray.
void PlaceSlots(const std::vector<platform::Ref<RectTransform>>& slots, int perRow, float size) {
    for (std::size_t i = 0; i < slots.size(); i++) {
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        Place(slots[i], {0, 1}, {column * size, -row * size}, {size, size}, {0, 1});
    }
}

void PlaceLevelLine(const platform::Ref<platform::Label>& line, Vector2 anchor, Vector2 position, Vector2 size,
                    Vector2 pivot, platform::TextAnchor alignment) {
    if (!line) return;
    line->GetComponent<RectTransform>()->Place(anchor, anchor, position, size, pivot);
    line->alignment = alignment;
}

}  // namespace

void HudLayout::Start() { Apply(IsPortrait(platform::Screen::width(), platform::Screen::height())); }

void HudLayout::Update() {
    const bool upright = IsPortrait(platform::Screen::width(), platform::Screen::height());
    if (!placed || upright != placedPortrait) Apply(upright);
}

void HudLayout::SetSwapped(bool swapped) {
    if (swapped == swapped_) return;
    swapped_ = swapped;
    if (placed) Apply(placedPortrait);
}

void HudLayout::Apply(bool upright) {
    placed = true;
    placedPortrait = upright;
    if (canvas) canvas->referenceResolution = upright ? Vector2{1080, 1920} : Vector2{1920, 1080};
    // What stands at the top of the screen and what at the bottom.
    const auto& upperCard = swapped_ ? bottomCard : topCard;
    const auto& lowerCard = swapped_ ? topCard : bottomCard;
    const auto& upperTray = swapped_ ? bottomTray : topTray;
    const auto& lowerTray = swapped_ ? topTray : bottomTray;
    ScoreSheet* sheet = scoreSheet ? scoreSheet->GetComponent<ScoreSheet>() : nullptr;

    if (!upright) {
        const Vector2 card{kLandscapeCard.x, clockShown ? kLandscapeCard.y : kCompactCardHeight};
        const Vector2 tray{8 * kSlot, 2 * kSlot};
        Place(upperCard, {0, 1}, {kMargin, -kBoardEdge}, card, {0, 1});
        Place(upperTray, {0, 1}, {kMargin + 8, -kBoardEdge - card.y - kCardGap}, tray, {0, 1});
        Place(lowerCard, {1, 0}, {-kMargin, kBoardEdge}, card, {1, 0});
        Place(lowerTray, {1, 0}, {-kMargin - 8, kBoardEdge + card.y + kCardGap}, tray, {1, 0});
        Place(pauseButton, {1, 1}, {-kMargin, -kBoardEdge}, kPauseSize, {1, 1});
        Place(undoButton, {1, 1}, {-kMargin - kPauseSize.x - kCardGap, -kBoardEdge}, kUndoSize, {1, 1});
        Place(showResultButton, {1, 1}, {-kMargin - kPauseSize.x - kCardGap, -kBoardEdge}, kUndoSize, {1, 1});
        Place(resetViewButton, {1, 1}, {-kMargin, -kBoardEdge - kPauseSize.y - kCardGap}, kResetViewSize, {1, 1});
        Place(resultLine, {0, 0}, {kMargin, kBoardEdge}, {kLandscapeCard.x, kResultHeight}, {0, 0});
        Place(endBanner, {0, 0}, {kMargin, kBoardEdge}, {kLandscapeCard.x, kResultHeight}, {0, 0});
        // Between the top tray and the result line.
        const float listTop = kBoardEdge + card.y + kCardGap + tray.y + 2 * kCardGap;
        Place(scoreSheet, {0, 0}, {kMargin, kBoardEdge + kResultHeight + kCardGap},
              {kLandscapeCard.x, 1080 - listTop - kBoardEdge - kResultHeight - kCardGap}, {0, 0});
        if (sheet) sheet->SetMaxRows(kLandscapeRows);
        PlaceSlots(topTraySlots, 8, kSlot);
        PlaceSlots(bottomTraySlots, 8, kSlot);
        PlaceLevelLine(levelLine, {0, 1}, {4, 4}, {392, 44}, {0, 0}, platform::TextAnchor::MiddleLeft);
        return;
    }
    // Each band, from the screen's edge toward the board: the card with its button beside
    // it, the tray, then above the board the latest moves and below it the result line.
    const float m = kPortraitMargin;
    const float buttonInset = (kPortraitCard.y - kPauseSize.y) / 2;
    const Vector2 tray{16 * kSlot, kSlot};
    const float trayEdge = m + kPortraitCard.y + kCardGap;  // from the screen's edge
    Place(upperCard, {0, 1}, {m, -m}, kPortraitCard, {0, 1});
    Place(pauseButton, {1, 1}, {-m, -m - buttonInset}, kPauseSize, {1, 1});
    // Beside the upper tray, which leaves the band's right end free.
    Place(resetViewButton, {1, 1}, {-m, -trayEdge}, kResetViewSize, {1, 1});
    Place(upperTray, {0, 1}, {m, -trayEdge}, tray, {0, 1});
    Place(lowerCard, {0, 0}, {m, m}, kPortraitCard, {0, 0});
    Place(undoButton, {1, 0}, {-m, m + buttonInset}, kUndoSize, {1, 0});
    Place(showResultButton, {1, 0}, {-m, m + buttonInset}, kUndoSize, {1, 0});
    Place(lowerTray, {0, 0}, {m, trayEdge}, tray, {0, 0});
    Place(resultLine, {0, 0}, {m, trayEdge + kSlot + 8}, {1080 - 2 * m, kPortraitResultHeight}, {0, 0});
    Place(endBanner, {0, 0}, {m, trayEdge + kSlot + 8}, {1080 - 2 * m, kPortraitResultHeight}, {0, 0});
    Place(scoreSheet, {0, 1}, {m, -trayEdge - kSlot - kCardGap}, {kLandscapeCard.x, kPortraitRows * kRowHeight},
          {0, 1});
    if (sheet) sheet->SetMaxRows(kPortraitRows);
    PlaceSlots(topTraySlots, 16, kSlot);
    PlaceSlots(bottomTraySlots, 16, kSlot);
    PlaceLevelLine(levelLine, {1, 1}, {-18, -8}, {380, 44}, {1, 1}, platform::TextAnchor::MiddleRight);
}
