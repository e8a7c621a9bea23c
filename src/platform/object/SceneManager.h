// Loading scenes from the build list. A load replaces the active scene at the end of the
// frame; objects marked with DontDestroyOnLoad are kept.
#pragma once

#include <string>

namespace platform {

class Scene;

class SceneManager {
public:
    // An index or name that is not in the build list is logged as an error and ignored.
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    // Removes the scene's objects at the end of the frame; if it is the active scene and no
    // load follows, an empty scene stays active.
    static void UnloadScene(int buildIndex);
    static void UnloadScene(const std::string& name);

    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
    // "" for an index outside the build list.
    static std::string GetSceneNameByBuildIndex(int buildIndex);
    // -1 for a name outside the build list.
    static int GetBuildIndexByName(const std::string& name);
};

}  // namespace platform
