// The four game scenes of the build list, by name: 1 "Human3D", 2 "Ai3D", 3 "Human2D",
// 4 "Ai2D"; then 5 "Puzzles". The menu is scene 0.
#pragma once

#include <string>

class GameScenes {
public:
    static constexpr const char* human3D = "Human3D";
    static constexpr const char* ai3D = "Ai3D";
    static constexpr const char* human2D = "Human2D";
    static constexpr const char* ai2D = "Ai2D";
    // The puzzle screen, opened from the menu (index 5).
    static constexpr const char* puzzles = "Puzzles";
    static constexpr int menuIndex = 0;
    // The build indices from here on are the developer tool scenes.
    static constexpr int firstToolIndex = 6;

    static bool IsGameScene(const std::string& sceneName);
};
