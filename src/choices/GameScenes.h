// The head of the build list, by name and index, the one place that gives its order: 0
// "MenuScene", then the four game scenes 1 "Human3D", 2 "Ai3D", 3 "Human2D", 4 "Ai2D"; the
// developer tool scenes follow from index 5 (apps/quillmate/SceneList builds them all).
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
    // In build-list order.
    static constexpr std::array<const char*, 5> order{menu, human3D, ai3D, human2D, ai2D};
    static constexpr int menuIndex = 0;
    // The build indices from here on are the developer tool scenes.
    static constexpr int firstToolIndex = static_cast<int>(order.size());

    // The game scene for a board (flat or 3D) and an opponent (the computer or a second player).
    static const char* For(bool flat, bool againstComputer);
    // The build index of a scene of `order`, or -1 for any other.
    static int IndexOf(const std::string& sceneName);
    static bool IsGameScene(const std::string& sceneName);
};
