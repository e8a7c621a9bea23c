// The head of the build list, by name and index, the one place that gives its order: 0
// "MenuScene", then the four game scenes 1 "Human3D", 2 "Ai3D", 3 "Human2D", 4 "Ai2D", and the
// puzzle screen 5 "Puzzles"; the developer tool scenes follow from index 6
// (apps/quillmate/SceneList builds them all).
#pragma once

#include <array>
#include <string>

class GameScenes {
public:
    static constexpr const char* menu = "MenuScene";
    static constexpr const char* human3D = "Human3D";
    static constexpr const char* ai3D = "Ai3D";
    static constexpr const char* human2D = "Human2D";
    static constexpr const char* ai2D = "Ai2D";
    // The puzzle screen, opened from the menu.
    static constexpr const char* puzzles = "Puzzles";
    // In build-list order.
    static constexpr std::array<const char*, 6> order{menu, human3D, ai3D, human2D, ai2D, puzzles};
    static constexpr int menuIndex = 0;
    // The build indices from here on are the developer tool scenes.
    static constexpr int firstToolIndex = static_cast<int>(order.size());

    // The game scene for a board (flat or 3D) and an opponent (the computer or a second player).
    static const char* For(bool flat, bool againstComputer);
    // The build index of a scene of `order`, or -1 for any other.
    static int IndexOf(const std::string& sceneName);
    // One of the four game scenes.
    static bool IsGameScene(const std::string& sceneName);
    // A scene where the player is at a board: a game scene or the puzzles (Back there is the
    // screen's own Escape, and no app-open ad comes over it).
    static bool IsBoardScene(const std::string& sceneName);
};
