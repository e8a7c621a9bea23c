// Places the in-game HUD for the screen's orientation: in landscape (1920x1080 reference)
// the player panels stand in the columns left and right of the board, player 2 at the top
// left and player 1 at the bottom right; in portrait (1080x1920 reference, so text keeps its
// size on a phone held upright) they stand in the bands above and below the board, with the
// move list under the top tray. A card is as tall as what it shows (the
// clock's row makes it taller). When the board is seen from player 2's side (the 3D board
// turned round between two people), the two players' cards and trays change places, so each
// player's card stays at the side of the board nearest them. Placed again whenever the
// orientation changes (the canvas's OrientedCanvas applies the placements, two tables: one for
// landscape, one for portrait) or the cards change places.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Placement.h"
#include "view/Board2DLayout.h"

#include <vector>

class GameMoveList;

namespace platform {
class Label;
class OrientedCanvas;
class RectTransform;
}  // namespace platform

class HudLayout : public platform::Component {
public:
    platform::Ref<platform::OrientedCanvas> canvas;
    // "top" is player 2's side of the board, "bottom" player 1's.
    platform::Ref<platform::RectTransform> topCard;
    platform::Ref<platform::RectTransform> bottomCard;
    platform::Ref<platform::RectTransform> topTray;
    platform::Ref<platform::RectTransform> bottomTray;
    std::vector<platform::Ref<platform::RectTransform>> topTraySlots;
    std::vector<platform::Ref<platform::RectTransform>> bottomTraySlots;
    platform::Ref<platform::RectTransform> pauseButton;
    platform::Ref<platform::RectTransform> undoButton;
    // Where the undo and hint buttons were (they have gone once the game is over).
    platform::Ref<platform::RectTransform> showResultButton;
    // The 3D board's "Reset view", under the pause button (none on the flat board).
    platform::Ref<platform::RectTransform> resetViewButton;
    platform::Ref<platform::RectTransform> hintButton;
    platform::Ref<platform::RectTransform> flipButton;
    platform::Ref<platform::RectTransform> resultLine;
    // The banner at the end of a game, over the result line: beside the board, never on it.
    platform::Ref<platform::RectTransform> endBanner;
    // The computer's level with player 2's card: just above the card in landscape (its middle
    // holds the clock), at the right of the name in portrait.
    platform::Ref<platform::Label> levelLine;
    // The move list: its column in landscape, three rows and its buttons beside them in
    // portrait's band; and the button that returns from an earlier position to the game.
    platform::Ref<GameMoveList> moveList;
    platform::Ref<platform::RectTransform> backToGame;
    // The cards have a row for the clock.
    bool clockShown = false;

    // Where each part stands, in the reference units of its canvas (the level line in its
    // card's); "upper" and "lower" are the screen's top and bottom.
    struct Placements {
        platform::OrientedPlacement upperCard, upperTray, lowerCard, lowerTray;
        platform::OrientedPlacement pauseButton, undoButton, hintButton, flipButton, resultButton, resetViewButton,
            resultLine, moveList, backToGame, levelLine;
    };
    static Placements PlacementsFor(bool clockShown);
    // The room the board leaves for the HUD: the columns beside it in landscape as wide as a
    // card and its margins, the bands in portrait as tall as the top band's card, tray and
    // move list, so nothing of the HUD stands on the board's frame on any screen.
    static Board2DLayout BoardRoom();
    // A tray's slot: rows of eight from the tray's top left in landscape, one row in portrait.
    static platform::OrientedPlacement SlotPlacement(int index);

    HudLayout() = default;
    HudLayout(const HudLayout&) = delete;

    void Start() override;
    bool portrait() const;
    // Player 1's card and tray at the top and player 2's at the bottom, or back.
    void SetSwapped(bool swapped);
    bool swapped() const { return swapped_; }

private:
    // Hands the canvas every placement (again after a swap).
    void Place();
    // What changes with the orientation besides places: the level line's alignment and the
    // move list's own arrangement.
    void Arranged(bool upright);

    bool started_ = false;
    bool swapped_ = false;
};
