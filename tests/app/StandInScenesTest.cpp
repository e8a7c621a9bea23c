// The build list on the headless backend: the game starts in the menu, and the pages standing
// in for game scenes not built yet and the tool scenes lead back to it.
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

class StandInScenes : public ::testing::Test {
protected:
    StandInScenes() {
        platform::ApplicationSettings settings;
        settings.scenes = BuildList();
        settings.simulatedFrameTime = 1.0f / 60;
        application = std::make_unique<platform::Application>(platform::CreateHeadlessBackend().backend,
                                                              std::move(settings));
        application->LoadFirstScene(0);
        application->Frame();
        input = std::make_unique<platform::InputSimulator>(*application);
    }

    void Tap(const std::string& objectName) {
        GameObject* object = GameObject::Find(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        const auto corners = object->GetComponent<platform::RectTransform>()->GetScreenCorners();
        input->Tap((corners[0] + corners[2]) * 0.5f);
    }

    std::unique_ptr<platform::Application> application;
    std::unique_ptr<platform::InputSimulator> input;
};

TEST_F(StandInScenes, TheGameStartsInTheMenu) { EXPECT_EQ(SceneManager::GetActiveScene().name(), "MenuScene"); }

TEST_F(StandInScenes, EveryPageStandingInForAGameSceneLeadsBackToTheMenu) {
    for (int index = 1; index < SceneManager::sceneCountInBuildSettings(); ++index) {
        const std::string name = SceneManager::GetSceneNameByBuildIndex(index);
        if (!IsStandIn(name)) continue;
        SCOPED_TRACE(name);
        SceneManager::LoadScene(index);
        application->Frame();
        ASSERT_EQ(SceneManager::GetActiveScene().name(), name);
        Tap("Back to the menu");
        application->Frame();
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "MenuScene");
    }
}

TEST_F(StandInScenes, AToolSceneHasAWayBackToTheMenu) {
    SceneManager::LoadScene("Perft");
    application->Frame();
    Tap("Menu");
    application->Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MenuScene");
}

}  // namespace
}  // namespace app
