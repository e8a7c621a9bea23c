// Builds the in-game HUD of a game scene: the HUD component with both player cards, the
// trays, the pause, undo, hint and flip buttons, the result line, the move list, the panel
// that says who moves first, the checkmate banner, the game-over panel, the pause panel (with
// the draw offer, the resignation and the game shared or copied), the settings, the question and note panels and the
// promotion chooser, placed for the screen's orientation. The scene wires the buttons that act
// on the game to its controller.
#pragma once

#include "game/Seats.h"
#include "game/scenes/HudPictures.h"

#include <memory>
#include <vector>

namespace platform {
class Button;
class GameObject;
class Image;
class Label;
class Sprite;
}  // namespace platform
class GameOverScreen;
class GameShare;
class GameUi;
class PromotionChooser;
class GameMoveList;
class TrayBacking;

// What was built, for the scene to wire to its controller. Valid within the build function.
struct GameHud {
    GameUi* ui = nullptr;
    GameOverScreen* gameOver = nullptr;
    GameShare* share = nullptr;  // what it shares is for the scene to say
    PromotionChooser* promotionChooser = nullptr;
    platform::Label* resultLine = nullptr;
    GameMoveList* moveList = nullptr;
    platform::GameObject* checkmatePanel = nullptr;
    platform::Button* undoButton = nullptr;
    platform::Button* hintButton = nullptr;
    platform::Button* flipButton = nullptr;
    // In the pause panel.
    platform::Button* drawButton = nullptr;
    platform::Button* resignButton = nullptr;
    std::vector<platform::Image*> whiteTray;  // captured white pieces
    std::vector<platform::Image*> blackTray;  // captured black pieces
    // The backings of the two trays: dark under the white pieces, light under the black ones.
    TrayBacking* whiteBacking = nullptr;
    TrayBacking* blackBacking = nullptr;
    std::shared_ptr<platform::Sprite> blankSlot;
};

// Player 1's card at the bottom, player 2's at the top, each with the tray of the pieces it
// took; the time displays are laid out only with `clockShown`.
GameHud BuildGameHud(const HudPictures& art, const Seats& seats, bool clockShown);
