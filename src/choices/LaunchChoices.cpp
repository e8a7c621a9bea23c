// The menu's defaults for a game scene started directly.
#include "choices/LaunchChoices.h"

#include "choices/GameScenes.h"
#include "choices/Globals.h"

namespace choices {

// Derives the shared Globals of a directly started game from two sources: the scene's name decides
// opponent, board and player names, and the options give colours and clock. A scene that is not a
// game scene returns before the first write.
void ApplyLaunchChoices(const LaunchOptions& options, const std::string& sceneName) {
    if (!GameScenes::IsGameScene(sceneName)) return;
    // The prefix "Ai" counts only at the very start of the name, while "2D" below may stand
    // anywhere in it.
    Globals::AiMode = sceneName.rfind("Ai", 0) == 0;
    Globals::_2DMode = sceneName.find("2D") != std::string::npos;
    Globals::p1Name = Globals::AiMode ? "You" : "Player 1";
    Globals::p2Name = Globals::AiMode ? "Computer" : "Player 2";
    Globals::p1Color = options.black ? "black" : "white";
    Globals::p2Color = options.black ? "white" : "black";
    Globals::p1Profile = "female";
    Globals::p2Profile = "male";
    Globals::timeControl = options.clock;
}

}  // namespace choices
