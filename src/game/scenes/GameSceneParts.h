// What every game scene, flat or 3D, holds the same: the menu's choices it is played with,
// the pictures of its HUD, the sound source with the game's effects and the music player, and
// the computer's settings.
#pragma once

#include "choices/TimeControl.h"
#include "game/Seats.h"
#include "game/scenes/GameHud.h"

#include <memory>
#include <string>

class AISettings;
struct PieceTheme;
class GameManagerBase;
struct GameSceneOptions;

// What the menu chose for the game, read once as the scene is built.
struct MenuChoices {
    Seats seats;
    TimeControl timeControl;
};

// The seats from the names, colours and pictures chosen (player 1 plays black only when
// chosen so, player 2 the other colour); in the scenes against the computer, player 2 is the
// computer at the chosen level. The clock chosen, or none.
MenuChoices ReadMenuChoices(bool computerPlaysTwo);
// The seats and clock of the game the scene is built for: those of the saved game it is to
// resume (NextGame::resume), else the menu's.
MenuChoices ChoicesOfNextGame(bool computerPlaysTwo);
// The HUD's pictures: the profiles, the crown, and `pieces` for the trays and the promotion
// choice.
HudPictures MakeHudPictures(const PieceTheme& pieces);
// The game's effects on a source of their own, and the music player (a copy that removes
// itself when the music already plays from an earlier scene).
void BuildGameSound();
// The computer player's settings: those of the level of that name, by default the one chosen
// in the menu (the standard ones when none is chosen, or no level has the name).
std::shared_ptr<AISettings> LoadAISettings(const std::string& levelName);
std::shared_ptr<AISettings> LoadAISettings();
// The hint's settings: the Master level's (the standard ones when the levels cannot be read).
std::shared_ptr<AISettings> LoadHintSettings();
// The controller's HUD parts (the HUD, game-over panel, checkmate banner, result line,
// promotion chooser, move list, the clicks of the undo, hint and flip buttons and of the
// pause panel's draw offer and resignation), the choices, the start position (an archived
// game's "Play from here", else that of `options`), the computer's settings for its level and
// the hint's.
void WireToHud(GameManagerBase& controller, const GameHud& hud, const MenuChoices& choices,
               const GameSceneOptions& options);
// The game is kept (Autosave), and plays on from the saved game NextGame::resume holds (taken
// from it) instead of starting anew; a saved game the scene cannot play on from is said in
// the log, and a new game starts.
void KeepGame(GameManagerBase& controller);
