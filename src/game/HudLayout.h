// Places the in-game HUD for the screen's orientation: in landscape (1920x1080 reference)
// the player panels stand in the columns left and right of the board, player 2 at the top
// left and player 1 at the bottom right; in portrait (1080x1920 reference, so text keeps its
// size on a phone held upright) they stand in the bands above and below the board. Placed
// again whenever the orientation changes.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

namespace platform {
class Canvas;
class Label;
class RectTransform;
}  // namespace platform

class HudLayout : public platform::Component {
public:
    platform::Ref<platform::Canvas> canvas;
    // "top" is player 2's side of the board, "bottom" player 1's.
    platform::Ref<platform::RectTransform> topCard;
    platform::Ref<platform::RectTransform> bottomCard;
    platform::Ref<platform::RectTransform> topTray;
    platform::Ref<platform::RectTransform> bottomTray;
    std::vector<platform::Ref<platform::RectTransform>> topTraySlots;
    std::vector<platform::Ref<platform::RectTransform>> bottomTraySlots;
    platform::Ref<platform::RectTransform> pauseButton;
    platform::Ref<platform::RectTransform> undoButton;
    platform::Ref<platform::RectTransform> resultLine;
    // The computer's level with player 2's card: just above the card in landscape (its middle
    // holds the clock), at the right of the name in portrait.
    platform::Ref<platform::Label> levelLine;
    // Landscape only: the column beside the board has room for it.
    platform::Ref<platform::RectTransform> scoreSheet;

    HudLayout() = default;
    HudLayout(const HudLayout&) = delete;

    void Start() override;
    void Update() override;
    // Places everything for portrait or landscape now.
    void Apply(bool portrait);
    bool portrait() const { return placedPortrait; }

    // Whether a screen of this size is held upright.
    static bool IsPortrait(int width, int height) { return height > width; }

private:
    bool placed = false;
    bool placedPortrait = false;
};
