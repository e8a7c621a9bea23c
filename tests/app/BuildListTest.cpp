// The build list on the headless backend: the game starts in the menu, every game scene is
// built, and the tool scenes lead back to the menu.
#include "SceneList.h"

#include "platform/Application.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace app {
namespace {

using platform::GameObject;
using platform::SceneManager;

// Runs the application's own scene list without a window and checks where scenes stand in it and
// how a tool scene is left. The fixture loads scene 0 and runs one frame before a test body
// starts, so the tests find a scene already active. They act on it through the static SceneManager
// and GameObject calls and through simulated taps, and run a further frame after a scene change
// before they look at the result.
class BuildList : public ::testing::Test {
protected:
    BuildList() {
        platform::ApplicationSettings settings;
        settings.scenes = app::BuildList();
        settings.simulatedFrameTime = 1.0f / 60;
        application = std::make_unique<platform::Application>(platform::CreateHeadlessBackend().backend,
                                                              std::move(settings));
        application->LoadFirstScene(0);
        application->Frame();
        input = std::make_unique<platform::InputSimulator>(*application);
    }

    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the rectangle. A
    // missing object ends only this helper: the assertion returns from Tap, and the calling test
    // goes on.
    void Tap(const std::string& objectName) {
        GameObject* object = GameObject::Find(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        const auto corners = object->GetComponent<platform::RectTransform>()->GetScreenCorners();
        input->Tap((corners[0] + corners[2]) * 0.5f);
    }

    std::unique_ptr<platform::Application> application;
    std::unique_ptr<platform::InputSimulator> input;
};

TEST_F(BuildList, TheGameStartsInTheMenu) { EXPECT_EQ(SceneManager::GetActiveScene().name(), "MenuScene"); }

TEST_F(BuildList, TheGameScenesHoldTheirIndices) {
    const char* names[] = {"MenuScene", "Human3D", "Ai3D", "Human2D", "Ai2D"};
    for (int index = 0; index < 5; ++index) EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(index), names[index]);
    // The last index is worked out from the count, so tool scenes can be added before BoardPlus
    // without touching this line.
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(SceneManager::sceneCountInBuildSettings() - 1), "BoardPlus")
        << "the 3D developer board after the other tool scenes";
}

TEST_F(BuildList, AToolSceneHasAWayBackToTheMenu) {
    for (const char* tool : {"Perft", "BoardPlus"}) {
        SCOPED_TRACE(tool);
        SceneManager::LoadScene(tool);
        application->Frame();
        ASSERT_EQ(SceneManager::GetActiveScene().name(), tool);
        Tap("Menu");
        application->Frame();
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "MenuScene");
    }
}

}  // namespace
}  // namespace app
