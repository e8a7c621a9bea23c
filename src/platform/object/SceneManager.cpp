// Scene requests, by index or by name, handed to the running World.
#include "platform/object/SceneManager.h"

#include "platform/Log.h"
#include "platform/object/detail/World.h"

namespace platform {

namespace {
// Logs an unknown name here, so the by-name LoadScene and UnloadScene need only test the sign of
// the result and drop the request when it is negative.
int IndexOf(const std::string& name) {
    int index = World::Current().BuildIndexOf(name);
    if (index < 0) LogError("scene '" + name + "' is not in the build list");
    return index;
}
}  // namespace

void SceneManager::LoadScene(int buildIndex) { World::Current().RequestLoad(buildIndex); }

void SceneManager::LoadScene(const std::string& name) {
    // Tested against 0 rather than for truth, because 0 is the index of the first scene in the
    // list.
    if (int index = IndexOf(name); index >= 0) World::Current().RequestLoad(index);
}

void SceneManager::UnloadScene(int buildIndex) { World::Current().RequestUnload(buildIndex); }

void SceneManager::UnloadScene(const std::string& name) {
    if (int index = IndexOf(name); index >= 0) World::Current().RequestUnload(index);
}

Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(World::Current().buildList().size()); }

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const auto& list = World::Current().buildList();
    // Checked before the cast below, which would turn -1 into a huge index. With three scenes, 0
    // to 2 pass.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return "";
    return list[static_cast<std::size_t>(buildIndex)].name;
}

// Bypasses IndexOf, so asking about an unknown name logs nothing here.
int SceneManager::GetBuildIndexByName(const std::string& name) { return World::Current().BuildIndexOf(name); }

}  // namespace platform
