/*
 * Picks the game scene for a board and an opponent, and classes scene names by their position in
 * `order`, so reordering that array changes what counts as a game scene.
 */
#include "choices/GameScenes.h"

const char* GameScenes::For(bool flat, bool againstComputer) {
    if (flat) return againstComputer ? ai2D : human2D;
    return againstComputer ? ai3D : human3D;
}

int GameScenes::IndexOf(const std::string& sceneName) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (sceneName == order[i]) return static_cast<int>(i);
    return -1;
}

bool GameScenes::IsGameScene(const std::string& sceneName) {
    const int index = IndexOf(sceneName);
    // The -1 of an unknown name fails the first test, as the menu's 0 does.
    return index > menuIndex && index <= IndexOf(ai2D);
}

bool GameScenes::IsBoardScene(const std::string& sceneName) { return IsGameScene(sceneName) || sceneName == puzzles; }
