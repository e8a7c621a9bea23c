// The lesson's card keeps the review's left column (the top band in portrait); its buttons the
// foot of the right column (the foot of the bottom band).
#include "game/scenes/LessonPanel.h"

#include "game/review/LessonScreen.h"
#include "game/review/ReviewScreen.h"
#include "game/scenes/HudStyle.h"
#include "game/scenes/SideHud.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "view/ArrowDrawer.h"
#include "view/Board2DBuilder.h"
#include "view/BoardUI.h"

namespace {

constexpr float kGap = 16;
constexpr float kH = SideHud::buttonHeight;
constexpr float kCardHeight = 760;
constexpr float kPortraitCardHeight = 330;

}  // namespace

LessonScreen& BuildLessonPanel(platform::OrientedCanvas& layout, const Board2D& board, ReviewScreen& review) {
    // The lesson sits on an object of its own, not on the panel, so it stays active while the
    // panel is hidden and can still begin.
    LessonScreen& lesson = platform::GameObject::Create("Lesson Screen").AddComponent<LessonScreen>();
    lesson.review = review;
    lesson.boardView = *board.boardUI;
    // A board may come without arrows; the lesson's reference then stays unset.
    if (board.arrows) lesson.arrows = *board.arrows;
    lesson.colours = {hud::kAccent, hud::kText, hud::kQuietText};

    platform::GameObject& panel = platform::UiBuilder::CreateRect(layout.transform(), "Lesson");
    // Covering the whole canvas, this rectangle only groups the card and the buttons, so that one
    // switch shows or hides them together.
    platform::PlaceOf(panel).Stretch();
    lesson.panel = panel;

    const SideHud::TextCard card = SideHud::MakeTextCard(panel.transform(), "Lesson Card", "Learn from your mistakes");
    layout.Place(*card.card, {SideHud::LeftColumn(SideHud::belowWayBack, kCardHeight),
                              SideHud::TopBand(SideHud::portraitTop, kPortraitCardHeight)});
    lesson.heading = *card.heading;
    lesson.card = *card.body;

    // Upright the two buttons share one row: two halves and the gap add up to the full portrait
    // width.
    const float half = (SideHud::portraitWidth - kGap) / 2;
    platform::Button& next = SideHud::Button(panel.transform(), "Next Mistake", "Skip", true);
    // Upright it takes the right half, past the first half and the gap. Sideways it stands lowest
    // in the right column, 54 from the foot.
    layout.Place(next, {SideHud::RightColumnBottom(54, kH),
                        SideHud::BottomBand(SideHud::portraitMargin, kH, half, half + kGap)});
    platform::Button& back = SideHud::Button(panel.transform(), "Back To The Review", "Back to the review");
    // Sideways it is stacked on the button above, higher by that button's height and the gap;
    // upright it takes the left half of the same row.
    layout.Place(
        back, {SideHud::RightColumnBottom(54 + kH + kGap, kH), SideHud::BottomBand(SideHud::portraitMargin, kH, half)});
    // The lesson keeps this button because "Skip" is just its first caption; the way back needs no
    // reference.
    lesson.nextButton = next;

    const platform::Ref<LessonScreen> screen(lesson);
    next.onClick.Add([screen] {
        if (screen) screen->Next();
    });
    back.onClick.Add([screen] {
        if (screen) screen->End();
    });
    panel.SetActive(false);
    return lesson;
}
