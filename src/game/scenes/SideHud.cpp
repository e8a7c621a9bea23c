/*
 * Builds the cards, buttons and canvas of the side panels, and turns distances from the screen's
 * edges into placements. A caller makes the canvas first, creates its panels under it, and gives
 * the canvas two placements for each, landscape and portrait. BoardOptions() reserves the board's
 * surroundings from the same measures the placements use, so panels and board have to be changed
 * together. Nothing is kept between calls.
 */
#include "game/scenes/SideHud.h"

#include "game/scenes/HudStyle.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

using platform::RectTransform;
using platform::UiBuilder;

platform::OrientedCanvas& SideHud::CreateCanvas(const std::string& name) {
    platform::Canvas& canvas = UiBuilder::CreateCanvas(name);
    platform::OrientedCanvas& oriented = canvas.gameObject().AddComponent<platform::OrientedCanvas>();
    oriented.portraitColumn = true;
    return oriented;
}

// Anchor and pivot share the corner and y points up, so a distance down from the top is negated;
// the other placements follow the same pattern from their own corners.
SideHud::Placement SideHud::LeftColumn(float top, float height) {
    return Placement::At({0, 1}, {margin, -top}, {columnWidth, height}, {0, 1});
}

SideHud::Placement SideHud::RightColumn(float top, float height) {
    return Placement::At({1, 1}, {-margin, -top}, {columnWidth, height}, {1, 1});
}

// `inset` counts leftwards from the column's right edge, so the rightmost button of a row has
// inset 0. Four buttons 88 wide and 16 apart take 312, 208, 104 and 0 from left to right.
SideHud::Placement SideHud::RightColumnBottom(float bottom, float height, float width, float inset) {
    return Placement::At({1, 0}, {-margin - inset, bottom}, {width, height}, {1, 0});
}

// Here `inset` counts rightwards: two cards 508 wide with a gap of 16 take insets 0 and 524, and
// the second ends at 1056, the right margin.
SideHud::Placement SideHud::TopBand(float top, float height, float width, float inset) {
    return Placement::At({0, 1}, {portraitMargin + inset, -top}, {width, height}, {0, 1});
}

SideHud::Placement SideHud::BottomBand(float bottom, float height, float width, float inset) {
    return Placement::At({0, 0}, {portraitMargin + inset, bottom}, {width, height}, {0, 0});
}

Board2DOptions SideHud::BoardOptions() {
    Board2DOptions options;
    // Shares of the reference's 1920-unit side: a screen squarer than 16:9 keeps that side of
    // the canvas whole, so the panels take just these shares of it; a longer one keeps the
    // other side, and the panels take less.
    options.layout.landscapeSideColumn = (margin + columnWidth + padding) / 1920;
    // 430 / 1920 is about 0.224 of the height; the landscape share above is 464 / 1920, about
    // 0.242, with the padding as the gap between column and board.
    options.layout.portraitBand = portraitBandHeight / 1920;
    return options;
}

platform::Image& SideHud::Card(platform::Transform& parent, const std::string& name) {
    // The height of 200 is only a start, as the caller places the card.
    platform::Image& image = UiBuilder::CreateImage(parent, name, hud::kCard, {columnWidth, 200});
    image.raycastTarget = false;
    return image;
}

SideHud::TextCard SideHud::MakeTextCard(platform::Transform& parent, const std::string& name,
                                        const std::string& heading, bool withBody) {
    TextCard made;
    made.card = &Card(parent, name);
    platform::Transform& inside = made.card->transform();
    made.heading = &hud::Text(inside, "Heading", heading, headingSize, platform::TextAnchor::UpperLeft);
    platform::PlaceOf(*made.heading)
        .Place({0, 1}, {1, 1}, {padding, -padding * 0.75f}, {-2 * padding, headingSize * 1.3f}, {0, 1});
    // `body` stays null here, so a caller that passes false must not use it.
    if (!withBody) return made;
    made.body = &hud::Text(inside, "Body", "", bodySize, platform::TextAnchor::UpperLeft, hud::kQuietText);
    made.body->wrap = true;
    PlaceAsBody(platform::PlaceOf(*made.body));
    return made;
}

// `top` repeats the heading's offset and height from MakeTextCard() plus 8 units, so both must
// change together. It comes to 18 + 57.2 + 8 = 83.2: in a card 330 high the body is 222.8 tall and
// ends 24 above the bottom. The centre moves down by half the difference between the two margins.
void SideHud::PlaceAsBody(RectTransform& rect) {
    const float top = padding * 0.75f + headingSize * 1.3f + 8;
    rect.Place({0, 0}, {1, 1}, {0, (padding - top) / 2}, {-2 * padding, -top - padding}, {0.5f, 0.5f});
}

platform::Button& SideHud::Button(platform::Transform& parent, const std::string& name, const std::string& caption,
                                  bool primary) {
    return hud::MakeButton(parent, name, caption, {columnWidth, buttonHeight}, primary);
}
