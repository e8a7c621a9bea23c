// The build list on the headless backend: the game starts in the menu, every game scene is
// built, the tool scenes lead back to the menu, and the menu's developer page opens each.
#include "SceneList.h"
#include "choices/GameScenes.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quillmate {
namespace {

using platform::GameObject;
using platform::SceneManager;

class BuildList : public ::testing::Test {
protected:
    BuildList() {
        platform::ApplicationSettings settings;
        settings.scenes = quillmate::BuildList();
        settings.simulatedFrameTime = 1.0f / 60;
        platform::HeadlessParts parts = platform::CreateHeadlessBackend();
        window = parts.window;
        application = std::make_unique<platform::Application>(std::move(parts.backend), std::move(settings));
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
    platform::HeadlessWindow* window = nullptr;
};

TEST_F(BuildList, TheGameStartsInTheMenu) { EXPECT_EQ(SceneManager::GetActiveScene().name(), "MenuScene"); }

// The game scenes hold the indices the menu and the HUD load them by, the puzzles come next;
// the developer tools follow, each new one after those before it.
TEST_F(BuildList, TheScenesHoldTheirIndices) {
    const std::vector<std::string> names = {"MenuScene", "Human3D",   "Ai3D",         "Human2D",    "Ai2D",
                                            "Puzzles",   "Perft",     "TileBoard",    "BookViewer", "GameViewer",
                                            "Analysis",  "BoardPlus", "BookViewer3D", "Review",     "Archive"};
    ASSERT_EQ(SceneManager::sceneCountInBuildSettings(), static_cast<int>(names.size()));
    for (int index = 0; index < static_cast<int>(names.size()); ++index) {
        EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(index), names[static_cast<std::size_t>(index)]);
    }
    // The menu and the game load these scenes by the order GameScenes gives.
    for (const char* scene : GameScenes::order)
        EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(GameScenes::IndexOf(scene)), scene);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(GameScenes::firstToolIndex), "Perft");
}

// A window made smaller than any board can be drawn in (a browser's canvas, a desktop window
// dragged small) must not stop a scene: it keeps running, and draws again once it has room.
TEST_F(BuildList, EverySceneKeepsRunningThroughAWindowTooSmallAndRecovers) {
    for (int index = 0; index < SceneManager::sceneCountInBuildSettings(); ++index) {
        const std::string scene = SceneManager::GetSceneNameByBuildIndex(index);
        SCOPED_TRACE(scene);
        window->Resize(1280, 720);
        SceneManager::LoadScene(scene);
        application->Frame();
        platform::LogCapture log;
        for (const auto& [width, height] : std::vector<std::pair<int, int>>{{8, 8}, {1, 1}, {16384, 1}, {1, 16384}}) {
            window->Resize(width, height);
            for (int frame = 0; frame < 3; ++frame) application->Frame();
        }
        window->Resize(1280, 720);
        for (int frame = 0; frame < 3; ++frame) application->Frame();
        EXPECT_EQ(SceneManager::GetActiveScene().name(), scene);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    }
}

TEST_F(BuildList, EveryToolSceneHasAWayBackToTheMenu) {
    for (int index = GameScenes::firstToolIndex; index < SceneManager::sceneCountInBuildSettings(); ++index) {
        const std::string tool = SceneManager::GetSceneNameByBuildIndex(index);
        SCOPED_TRACE(tool);
        SceneManager::LoadScene(tool);
        application->Frame();
        ASSERT_EQ(SceneManager::GetActiveScene().name(), tool);
        Tap("Menu");
        application->Frame();
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "MenuScene");
    }
}

// Every tool of the build list has its button on the developer page, inside the card and
// clear of the others, and it opens the tool.
TEST_F(BuildList, TheDeveloperPageHoldsEveryTool) {
    Tap("SettingBtn");
    application->Frame();
    Tap("Developer");
    application->Frame();
    const GameObject* panel = GameObject::Find("DeveloperPanel");
    ASSERT_NE(panel, nullptr);
    const auto card =
        panel->transform().Find("Card")->gameObject().GetComponent<platform::RectTransform>()->GetScreenCorners();
    std::vector<std::array<platform::Vector2, 4>> placed;
    for (int index = GameScenes::firstToolIndex; index < SceneManager::sceneCountInBuildSettings(); ++index) {
        const std::string tool = SceneManager::GetSceneNameByBuildIndex(index);
        SCOPED_TRACE(tool);
        const GameObject* button = GameObject::Find(tool);
        ASSERT_NE(button, nullptr);
        const auto corners = button->GetComponent<platform::RectTransform>()->GetScreenCorners();
        EXPECT_GE(corners[0].x, card[0].x);
        EXPECT_GE(corners[0].y, card[0].y) << "inside the card's bottom edge";
        EXPECT_LE(corners[2].x, card[2].x);
        EXPECT_LE(corners[2].y, card[2].y);
        for (const auto& other : placed) {
            const bool apart = corners[2].x <= other[0].x || other[2].x <= corners[0].x || corners[2].y <= other[0].y ||
                               other[2].y <= corners[0].y;
            EXPECT_TRUE(apart) << "clear of the buttons before it";
        }
        placed.push_back(corners);
    }
    const std::string last = SceneManager::GetSceneNameByBuildIndex(SceneManager::sceneCountInBuildSettings() - 1);
    Tap(last);
    application->Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), last);
}

}  // namespace
}  // namespace quillmate
