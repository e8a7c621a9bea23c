// The launcher at index 0 and the not-built pages, on the headless backend: every scene of
// the build list is a button, a tap on one loads it, and the way back leads to the launcher.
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

// Loads the launcher from the build list without a display and walks between scenes by tapping
// buttons found by object name. A tap only asks for a scene, so a Frame() comes before the active
// scene is read again. Time advances by a fixed sixtieth of a second a frame, which keeps the runs
// independent of the machine.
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
        // A fatal assertion leaves only Tap; the calling test goes on, so its later checks may
        // fail as well.
        ASSERT_NE(object, nullptr) << objectName;
        const auto corners = object->GetComponent<platform::RectTransform>()->GetScreenCorners();
        // Opposite corners average to the centre: (10, 20) and (110, 60) give (60, 40).
        input->Tap((corners[0] + corners[2]) * 0.5f);
    }

    std::unique_ptr<platform::Application> application;
    // Declared after the application it refers to, so it is destroyed first.
    std::unique_ptr<platform::InputSimulator> input;
};

TEST_F(StandInScenes, TheLauncherHasAButtonForEveryOtherScene) {
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MenuScene");
    const auto buttons = GameObject::FindObjectsOfType<platform::Button>();
    // One less than the build list, because the launcher has no button for itself.
    EXPECT_EQ(static_cast<int>(buttons.size()), SceneManager::sceneCountInBuildSettings() - 1);
}

TEST_F(StandInScenes, ATapOnAButtonLoadsItsScene) {
    // The object's name is the build index, three spaces and the scene name, and must match
    // exactly.
    Tap("5   Perft");
    application->Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Perft");
}

TEST_F(StandInScenes, AGameSceneThatIsNotBuiltLeadsBack) {
    Tap("1   Human3D");
    application->Frame();
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Human3D");
    Tap("Back to the scene list");
    application->Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MenuScene");
}

}  // namespace
}  // namespace app
