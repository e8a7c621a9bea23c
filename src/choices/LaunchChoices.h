// A game scene started from the command line gets the choices the menu would have made:
// names, colours, pictures and the clock in the shared settings.
#pragma once

#include "choices/LaunchOptions.h"

#include <string>

namespace choices {

// For a game scene: against the computer (an "Ai" scene) player 1 is "You" and player 2
// "Computer", otherwise "Player 1" and "Player 2"; player 1 plays white unless `black`, with
// the female picture, player 2 the male one; the clock of `clock`. Other
// scenes leave the shared settings as they are.
void ApplyLaunchChoices(const LaunchOptions& options, const std::string& sceneName);

}  // namespace choices
