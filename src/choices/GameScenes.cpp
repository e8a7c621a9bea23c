#include "choices/GameScenes.h"

bool GameScenes::IsGameScene(const std::string& sceneName) {
    return sceneName == human3D || sceneName == ai3D || sceneName == human2D || sceneName == ai2D;
}
