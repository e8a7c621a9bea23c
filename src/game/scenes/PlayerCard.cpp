// The card's objects and where they sit in it.
#include "game/scenes/PlayerCard.h"

#include "game/scenes/HudStyle.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <string>

using namespace hud;
using platform::GameObject;
using platform::Image;
using platform::Label;
using platform::TextAnchor;
using platform::Transform;
using platform::UiBuilder;

namespace {

// A colour icon group: the white and the black pawn in one place, one of them shown.
GameObject& PawnIcons(Transform& parent, const std::string& name, const HudPictures& art, GameObject*& white,
                      GameObject*& black) {
    // Neither pawn is switched off here. The pointers written through `white` and `black` let the
    // holder show one of them, while the returned group is placed, shown or hidden as a whole.
    GameObject& group = UiBuilder::CreateRect(parent, name);
    white = &Picture(group.transform(), "White Pawn", art.whitePieces[0], {48, 48}).gameObject();
    black = &Picture(group.transform(), "Black Pawn", art.blackPieces[0], {48, 48}).gameObject();
    return group;
}

}  // namespace

// Children made later are drawn over earlier ones, so the order of the calls below is also the
// card's depth order.
PlayerCard BuildPlayerCard(Transform& root, int player, const HudPictures& art) {
    const std::string who = "Player " + std::to_string(player);
    PlayerCard panel;
    panel.root = &UiBuilder::CreateRect(root, who);

    // Made before the card so that it lies behind it. The negative inset makes it reach 6 units
    // past the root on each side, and that rim is what shows as the frame.
    Image& mark = UiBuilder::CreatePanel(panel.root->transform(), "Turn Mark", kAccent);
    platform::PlaceOf(mark).Stretch(-6);
    mark.raycastTarget = false;
    panel.turnMark = &mark.gameObject();
    mark.gameObject().SetActive(false);  // shown for the player to move
    Image& card = UiBuilder::CreatePanel(panel.root->transform(), "Card", kCard);
    card.raycastTarget = false;
    Transform& inside = card.transform();
    panel.card = &inside;

    // The zero size is only a start: the placement below makes the picture 130 wide and 28 less
    // than the card's height, so it follows the card when the layout resizes it.
    panel.picture = &Picture(inside, "Picture", nullptr, {0, 0});
    platform::PlaceOf(*panel.picture).Place({0, 0}, {0, 1}, {16, 0}, {130, -28}, {0, 0.5f});

    panel.name = &NameText(inside, "Name", "", kNameSize, TextAnchor::MiddleLeft);
    // The width also follows the card: the name starts at 166, past the picture's right edge at 16
    // + 130 = 146, and being 182 narrower than the card it leaves 16 free at the right.
    platform::PlaceOf(*panel.name).Place({0, 1}, {1, 1}, {166, -12}, {-182, 56}, {0, 1});

    // The bottom row: the colour icon, then (in ten-minute mode) the time used so far; the
    // time left stands large at the right.
    GameObject& unlimited = PawnIcons(inside, "Colour", art, panel.whitePawnU, panel.blackPawnU);
    platform::PlaceOf(unlimited).Place({0, 0}, {0, 0}, {166, 12}, {48, 48}, {0, 0});
    panel.pawnUnlimited = &unlimited;
    GameObject& tenMinutes = PawnIcons(inside, "Clock Colour", art, panel.whitePawn, panel.blackPawn);
    // The same place as the other group, so the two are alternatives and not meant to be shown
    // together.
    platform::PlaceOf(tenMinutes).Place({0, 0}, {0, 0}, {166, 12}, {48, 48}, {0, 0});
    panel.pawnTenMinutes = &tenMinutes;

    // One parent for the three clock labels, so that they can be shown or hidden in one step.
    GameObject& timer = UiBuilder::CreateRect(inside, "Clock");
    panel.timer = &timer;
    panel.remaining = &Text(timer.transform(), "Remaining", "10:00", kClockSize, TextAnchor::MiddleRight);
    platform::PlaceOf(*panel.remaining).Place({1, 0.5f}, {1, 0.5f}, {-18, -4}, {220, 64}, {1, 0.5f});
    panel.timeLabel = &Text(timer.transform(), "Used Caption", "used", kSmallText, TextAnchor::MiddleLeft, kQuietText);
    // Carries on the icon's row: the icon ends at 166 + 48 = 214, the caption runs from 226 to
    // 298, and the time used starts at 306. Moving one means moving those after it.
    platform::PlaceOf(*panel.timeLabel).Place({0, 0}, {0, 0}, {226, 12}, {72, 48}, {0, 0});
    panel.spent = &Text(timer.transform(), "Used", "00:00", kSmallText, TextAnchor::MiddleLeft, kQuietText);
    platform::PlaceOf(*panel.spent).Place({0, 0}, {0, 0}, {306, 12}, {92, 48}, {0, 0});
    return panel;
}
