// The panels the HUD shows over the board, each hidden until its moment, built under the HUD's
// root and wired to its components.
#pragma once

#include "game/scenes/HudPictures.h"

namespace platform {
class Button;
class GameObject;
class Transform;
}  // namespace platform
class GameOverScreen;
class GameShare;
class GameUi;
class PromotionChooser;

// Who moves first: a picture and a line (GameUi::SetInfor shows it for two seconds).
void BuildInfoPanel(platform::Transform& root, GameUi& ui);
// The banner shown at a mate, in the accent.
platform::GameObject& BuildCheckmatePanel(platform::Transform& root);
// The four pieces a pawn becomes, on `host` (its component) under `root` (its pictures).
PromotionChooser& BuildPromotionChooser(platform::GameObject& host, platform::Transform& root, const HudPictures& art);
// The winner crowned, both players, the way on (again, the review, or the menu), and the game
// shared or copied.
GameOverScreen& BuildGameOverPanel(platform::GameObject& host, platform::Transform& root, const HudPictures& art,
                                   GameUi& ui, GameShare& share);
// The pause panel's buttons the scene wires to its controller.
struct PauseButtons {
    platform::Button* drawOffer = nullptr;
    platform::Button* resign = nullptr;
};
// Resume, offer a draw, resign, share, the settings, restart, back to the menu (these two ask
// first while a game is in progress), copy the game.
PauseButtons BuildPausePanel(platform::Transform& root, GameUi& ui, GameShare& share);
// A question with two answers, over everything but the settings.
void BuildQuestionPanel(platform::Transform& root, GameUi& ui);
// A short note beside the board (below it, upright).
void BuildNotePanel(platform::Transform& root, GameUi& ui);
// Every setting a game follows at once, the sound's included, over the pause panel.
void BuildSettingsPanel(platform::Transform& root, GameUi& ui);
