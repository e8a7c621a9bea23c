// Fills the game-over panel from the menu's choices.
#include "game/GameOverScreen.h"

#include "choices/Globals.h"
#include "game/Widgets.h"

using widgets::SetShown;
using widgets::SetSprite;
using widgets::SetText;

void GameOverScreen::Awake() { instance = this; }

void GameOverScreen::FillPlayers() {
    SetText(username[0], Globals::p1Name);
    SetText(username[1], Globals::p2Name);
    SetSprite(profile[0], Globals::p1Profile == "male" ? male : female);
    SetSprite(profile[1], Globals::p2Profile == "female" ? female : male);
}

void GameOverScreen::Winnerupdate(const std::string& winner) {
    const bool playerOneWon = winner == Globals::p1Color;
    SetShown(crown[0], playerOneWon);
    SetShown(crown[1], !playerOneWon);
    FillPlayers();
    SetText(title, (playerOneWon ? Globals::p1Name : Globals::p2Name) + " wins!");
}

void GameOverScreen::ShowDraw() {
    SetShown(crown[0], false);
    SetShown(crown[1], false);
    FillPlayers();
    SetText(title, "Draw");
}
