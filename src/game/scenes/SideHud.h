// The panels of the developer boards (the viewers and the analysis board) in the HUD's looks
// (game/scenes/HudStyle.h): cards with a heading and a body text, and the canvas they stand on,
// an oriented canvas that places them for landscape and portrait. The board keeps the middle; the
// panels keep to the columns beside it in landscape and to the bands above and below it in
// portrait.
#pragma once

#include "choices/WayBackCorner.h"
#include "platform/Math.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/Placement.h"
#include "view/Board2DBuilder.h"

#include <string>

namespace platform {
class Button;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace platform

class SideHud {
public:
    // Beside the HUD's colours: hints, and what went wrong.
    static constexpr platform::Color faintText = platform::Color::FromBytes(140, 144, 152);
    static constexpr platform::Color warning = platform::Color::FromBytes(255, 150, 120);

    static constexpr float headingSize = 44;
    static constexpr float bodySize = 34;
    static constexpr float buttonHeight = 104;
    static constexpr float padding = 24;

    // Landscape: the columns beside the board start this far in from the screen's sides and
    // are this wide; the top of the left column stays clear of the way back to the menu.
    static constexpr float margin = 40;
    static constexpr float columnWidth = 400;
    static constexpr float belowWayBack = WayBackCorner::inset.y + WayBackCorner::size.y + padding;
    // Portrait (1080 units wide): the margin at the screen's edges, and the top of the top
    // band below the way back to the menu.
    static constexpr float portraitMargin = 24;
    static constexpr float portraitTop = 90;
    // Portrait: the bands above and below the board are at most this tall (the analysis board's
    // clock and engine cards under the way back, the viewers' cards and buttons).
    static constexpr float portraitBandHeight = 430;

    // The width of the bands in portrait, between the margins.
    static constexpr float portraitWidth = 1080 - 2 * portraitMargin;

    // The flat board framed with room for the panels, on any screen's shape: the columns beside
    // it in landscape, the bands above and below it in portrait.
    static Board2DOptions BoardOptions();

    // Where a panel goes. Landscape: in the left column from `top` down, in the right column
    // from the top or, `inset` from its right edge, from the bottom. Portrait: in the top band
    // from `top` down or in the bottom band from `bottom` up, `inset` from the left margin.
    using Placement = platform::RectPlacement;
    static Placement LeftColumn(float top, float height);
    static Placement RightColumn(float top, float height);
    static Placement RightColumnBottom(float bottom, float height, float width = columnWidth, float inset = 0);
    static Placement TopBand(float top, float height, float width = portraitWidth, float inset = 0);
    static Placement BottomBand(float bottom, float height, float width = portraitWidth, float inset = 0);

    // A card with a heading and a body text under it.
    struct TextCard {
        platform::Image* card = nullptr;
        platform::Label* heading = nullptr;
        platform::Label* body = nullptr;
    };

    // The canvas over the board, which places its panels by orientation (in portrait within
    // the middle column on a tablet).
    static platform::OrientedCanvas& CreateCanvas(const std::string& name);
    // A plain card, placed by the caller.
    static platform::Image& Card(platform::Transform& parent, const std::string& name);
    // A card whose heading line sits at its top and whose body fills the rest (wrapped);
    // without `withBody` the card has no body label, for something else to take its place.
    static TextCard MakeTextCard(platform::Transform& parent, const std::string& name, const std::string& heading,
                                 bool withBody = true);
    // Places a rectangle of a text card where its body goes.
    static void PlaceAsBody(platform::RectTransform& rect);
    // A button of the column's width, the accent for the one thing to do next.
    static platform::Button& Button(platform::Transform& parent, const std::string& name, const std::string& caption,
                                    bool primary = false);
};
