// The two arrangements of the HUD as tables of placements, in reference units of their canvas.
#include "game/HudLayout.h"

#include "game/GameMoveList.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::OrientedPlacement;
using platform::RectPlacement;
using platform::Vector2;

// The flat board takes at most 90% of a landscape screen's height and keeps a fifth of the
// width free on each side; in portrait it takes nearly the whole width, leaving bands of at
// least a sixth of the height above and below. The HUD keeps to those columns and bands.
constexpr float kMargin = 40;     // from the screen's edges and the board's
constexpr float kBoardEdge = 54;  // landscape: the board's top and bottom from the screen's
constexpr float kCardGap = 16;
constexpr Vector2 kLandscapeCard{400, 200};
constexpr float kCompactCardHeight = 150;   // landscape without the clock: picture, name and colour
constexpr Vector2 kPortraitCard{778, 140};  // the width beside two buttons
constexpr float kSlot = 48;                 // a tray slot: two rows of eight in landscape, one row in portrait
constexpr int kLandscapeSlotsPerRow = 8;
constexpr int kPortraitSlotsPerRow = 16;
constexpr float kPortraitResultHeight = 90;
constexpr float kResultHeight = 120;  // landscape: two lines of the result
constexpr Vector2 kPauseSize{110, 110};
constexpr Vector2 kButtonSize{110, 110};  // undo, hint and flip, as large as pause
constexpr Vector2 kResultSize{230, 110};  // once the game is over, where undo and hint were
constexpr Vector2 kResetViewSize{260, 96};
constexpr float kPortraitMargin = 24;
constexpr int kPortraitRows = 3;
// Narrower in landscape, where it must keep clear of the board on a 4:3 screen.
constexpr Vector2 kBackToGameLandscape{360, 110};
constexpr Vector2 kBackToGamePortrait{420, 96};

// Landscape: the top card at the top left with its tray under it, the move list below them
// down to the result line; the bottom card at the bottom right with its tray above it; pause
// and undo at the top right, hint and flip under them, "Back to the game" in the middle of the
// right column.
HudLayout::Placements Landscape(bool clockShown) {
    const Vector2 card{kLandscapeCard.x, clockShown ? kLandscapeCard.y : kCompactCardHeight};
    const Vector2 tray{kLandscapeSlotsPerRow * kSlot, 2 * kSlot};
    const float m = kMargin, edge = kBoardEdge;
    const float listTop = edge + card.y + kCardGap + tray.y + 2 * kCardGap;  // below the top tray
    const float listBottom = edge + kResultHeight + kCardGap;                // above the result line
    HudLayout::Placements p;
    p.upperCard.landscape = RectPlacement::At({0, 1}, {m, -edge}, card, {0, 1});
    p.upperTray.landscape = RectPlacement::At({0, 1}, {m + 8, -edge - card.y - kCardGap}, tray, {0, 1});
    p.lowerCard.landscape = RectPlacement::At({1, 0}, {-m, edge}, card, {1, 0});
    p.lowerTray.landscape = RectPlacement::At({1, 0}, {-m - 8, edge + card.y + kCardGap}, tray, {1, 0});
    p.pauseButton.landscape = RectPlacement::At({1, 1}, {-m, -edge}, kPauseSize, {1, 1});
    const float secondColumn = -m - kPauseSize.x - kCardGap, secondRow = -edge - kPauseSize.y - kCardGap;
    p.undoButton.landscape = RectPlacement::At({1, 1}, {secondColumn, -edge}, kButtonSize, {1, 1});
    p.flipButton.landscape = RectPlacement::At({1, 1}, {-m, secondRow}, kButtonSize, {1, 1});
    p.hintButton.landscape = RectPlacement::At({1, 1}, {secondColumn, secondRow}, kButtonSize, {1, 1});
    p.resultButton.landscape = RectPlacement::At({1, 1}, {secondColumn, -edge}, kResultSize, {1, 1});
    p.resetViewButton.landscape =
        RectPlacement::At({1, 1}, {-m, secondRow - kButtonSize.y - kCardGap}, kResetViewSize, {1, 1});
    p.resultLine.landscape = RectPlacement::At({0, 0}, {m, edge}, {kLandscapeCard.x, kResultHeight}, {0, 0});
    p.moveList.landscape =
        RectPlacement::At({0, 0}, {m, listBottom}, {kLandscapeCard.x, 1080 - listTop - listBottom}, {0, 0});
    p.backToGame.landscape = RectPlacement::At({1, 0.5f}, {-m, 0}, kBackToGameLandscape, {1, 0.5f});
    p.levelLine.landscape = RectPlacement::At({0, 1}, {4, 4}, {392, 44}, {0, 0});
    return p;
}

// Portrait, each band from the screen's edge toward the board: the card with two buttons
// beside it (flip and pause above, hint and undo below), the tray, then above the board the
// move list with its buttons at the right, and below the board "Back to the game" at the right
// over the result line.
void AddPortrait(HudLayout::Placements& p) {
    const float m = kPortraitMargin;
    const float buttonInset = (kPortraitCard.y - kPauseSize.y) / 2;
    const Vector2 tray{kPortraitSlotsPerRow * kSlot, kSlot};
    const float trayEdge = m + kPortraitCard.y + kCardGap;  // from the screen's edge
    p.upperCard.portrait = RectPlacement::At({0, 1}, {m, -m}, kPortraitCard, {0, 1});
    p.pauseButton.portrait = RectPlacement::At({1, 1}, {-m, -m - buttonInset}, kPauseSize, {1, 1});
    p.upperTray.portrait = RectPlacement::At({0, 1}, {m, -trayEdge}, tray, {0, 1});
    // Beside the upper tray, which leaves the band's right end free.
    p.resetViewButton.portrait = RectPlacement::At({1, 1}, {-m, -trayEdge}, kResetViewSize, {1, 1});
    p.lowerCard.portrait = RectPlacement::At({0, 0}, {m, m}, kPortraitCard, {0, 0});
    p.undoButton.portrait = RectPlacement::At({1, 0}, {-m, m + buttonInset}, kButtonSize, {1, 0});
    p.resultButton.portrait = RectPlacement::At({1, 0}, {-m, m + buttonInset}, kResultSize, {1, 0});
    const float secondColumn = -m - kPauseSize.x - kCardGap;
    p.flipButton.portrait = RectPlacement::At({1, 1}, {secondColumn, -m - buttonInset}, kButtonSize, {1, 1});
    p.hintButton.portrait = RectPlacement::At({1, 0}, {secondColumn, m + buttonInset}, kButtonSize, {1, 0});
    p.lowerTray.portrait = RectPlacement::At({0, 0}, {m, trayEdge}, tray, {0, 0});
    p.resultLine.portrait =
        RectPlacement::At({0, 0}, {m, trayEdge + kSlot + 8}, {1080 - 2 * m, kPortraitResultHeight}, {0, 0});
    p.moveList.portrait = RectPlacement::At({0, 1}, {m, -trayEdge - kSlot - kCardGap},
                                            {1080 - 2 * m, kPortraitRows * GameMoveList::rowHeight}, {0, 1});
    p.backToGame.portrait =
        RectPlacement::At({1, 0}, {-m, trayEdge + kSlot + 8 + kPortraitResultHeight}, kBackToGamePortrait, {1, 0});
    // Over the time left, which stands in the middle of the card's right end.
    p.levelLine.portrait = RectPlacement::At({1, 1}, {-18, -2}, {380, 36}, {1, 1});
}

RectPlacement Slot(int index, int perRow) {
    const float column = static_cast<float>(index % perRow), row = static_cast<float>(index / perRow);
    return RectPlacement::At({0, 1}, {column * kSlot, -row * kSlot}, {kSlot, kSlot}, {0, 1});
}

}  // namespace

HudLayout::Placements HudLayout::PlacementsFor(bool clockShown) {
    Placements p = Landscape(clockShown);
    AddPortrait(p);
    return p;
}

// Shares of the reference's 1920-unit side: a screen squarer than the reference keeps that side
// of the canvas whole, so the HUD takes just these shares of it; a longer one keeps the other
// side, and the HUD takes less.
Board2DLayout HudLayout::BoardRoom() {
    Board2DLayout room;
    room.landscapeSideColumn = (kMargin + kLandscapeCard.x + kCardGap) / 1920;
    const float topBand =
        kPortraitMargin + kPortraitCard.y + kCardGap + kSlot + kCardGap + kPortraitRows * GameMoveList::rowHeight;
    room.portraitBand = (topBand + kCardGap) / 1920;
    return room;
}

OrientedPlacement HudLayout::SlotPlacement(int index) {
    return {Slot(index, kLandscapeSlotsPerRow), Slot(index, kPortraitSlotsPerRow)};
}

void HudLayout::Start() {
    started_ = true;
    if (!canvas) return;
    const platform::Ref<HudLayout> self(*this);
    canvas->onArranged.Add([self](bool upright) {
        if (self) self->Arranged(upright);
    });
    Place();
}

bool HudLayout::portrait() const { return canvas && canvas->upright(); }

void HudLayout::SetSwapped(bool swapped) {
    if (swapped == swapped_) return;
    swapped_ = swapped;
    if (started_) Place();
}

void HudLayout::Place() {
    if (!canvas) return;
    const Placements p = PlacementsFor(clockShown);
    // What stands at the top of the screen and what at the bottom.
    const auto& upperCard = swapped_ ? bottomCard : topCard;
    const auto& lowerCard = swapped_ ? topCard : bottomCard;
    const auto& upperTray = swapped_ ? bottomTray : topTray;
    const auto& lowerTray = swapped_ ? topTray : bottomTray;
    auto place = [this](platform::Component* part, const OrientedPlacement& placement) {
        if (part) canvas->Place(*part, placement);
    };
    place(upperCard.get(), p.upperCard);
    place(upperTray.get(), p.upperTray);
    place(lowerCard.get(), p.lowerCard);
    place(lowerTray.get(), p.lowerTray);
    place(pauseButton.get(), p.pauseButton);
    place(undoButton.get(), p.undoButton);
    place(hintButton.get(), p.hintButton);
    place(flipButton.get(), p.flipButton);
    place(showResultButton.get(), p.resultButton);
    place(resetViewButton.get(), p.resetViewButton);
    place(resultLine.get(), p.resultLine);
    place(endBanner.get(), p.resultLine);
    place(moveList.get(), p.moveList);
    place(backToGame.get(), p.backToGame);
    place(levelLine.get(), p.levelLine);
    for (const auto* slots : {&topTraySlots, &bottomTraySlots})
        for (std::size_t i = 0; i < slots->size(); ++i) place((*slots)[i].get(), SlotPlacement(static_cast<int>(i)));
    Arranged(canvas->upright());
}

void HudLayout::Arranged(bool upright) {
    if (levelLine)
        levelLine->alignment = upright ? platform::TextAnchor::MiddleRight : platform::TextAnchor::MiddleLeft;
    if (moveList) moveList->Arrange(upright, PlacementsFor(clockShown).moveList.For(upright).size);
}
