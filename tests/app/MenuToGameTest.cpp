// The whole way through the game's own build list and services: the menu's choices start a
// flat game, whose HUD shows the names as typed, asks for a banner with its pause panel and
// lets it go on resume, and shows the full-screen ad on the way back to the menu.
#include "SceneList.h"
#include "ShellServices.h"

#include "MenuTestScenes.h"

#include "game/GameOverScreen.h"
#include "game/GameUi.h"
#include "game/HudAds.h"
#include "platform/ads/house/HouseAdScreen.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace {

// Plays one path through the real scene list and shell services: menu taps, typed names, a flat
// game, pause, resume and the way back. The constructor clears the shared globals and preferences
// and installs the services before the application is built, then lets two simulated seconds pass
// so the menu is up. The tests then steer by object names and read the result from the static
// instances of the screens. The destructor takes the application down first and only then removes
// the services and resets the globals, so nothing carries over into the next test.
class MenuToGame : public ::testing::Test {
protected:
    MenuToGame() {
        menu_testing::ResetGlobals();
        platform::Preferences::Reload();
        app::InstallShellServices();
        parts = platform::CreateHeadlessBackend(1920, 1080);
        platform::ApplicationSettings settings;
        settings.scenes = app::BuildList();
        settings.simulatedFrameTime = 1.0f / 30;
        application = std::make_unique<platform::Application>(std::move(parts.backend), std::move(settings));
        input = std::make_unique<platform::InputSimulator>(*application);
        application->LoadFirstScene(0);
        Seconds(2);
    }
    ~MenuToGame() override {
        application.reset();
        platform::AdsService::Install(nullptr);
        HudAds::installed = nullptr;
        menu_testing::ResetGlobals();
        platform::Preferences::Reload();
    }

    // One frame is 1/30 of a simulated second, so the time becomes a frame count, cut to a whole
    // number: 1.5 gives 45 frames and 0.2 gives 6. No real time is waited for.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) application->Frame();
    }
    void Tap(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not on the screen";
        const auto corners = object->GetComponent<platform::RectTransform>()->GetScreenCorners();
        input->Tap((corners[0] + corners[2]) * 0.5f);
    }
    bool Shown(const std::string& name) { return platform::GameObject::Find(name) != nullptr; }
    std::string SceneName() { return platform::SceneManager::GetActiveScene().name(); }

    // Declared first, so the folder exists before the constructor body reloads the preferences and
    // is still there when the destructor body reloads them again.
    testing_support::ScopedDataFolder dataFolder;
    platform::HeadlessParts parts;
    std::unique_ptr<platform::Application> application;
    std::unique_ptr<platform::InputSimulator> input;
};

TEST_F(MenuToGame, AGameStartedFromTheMenuPausesWithABannerAndLeavesThroughTheInterstitial) {
    Tap("Unlimited first");
    Tap("2D");
    Tap("Two players not chosen");
    Tap("StartBtn");
    UiManager::sinstance->user1->SetText("<color=red>Ann");
    UiManager::sinstance->user2->SetText("<b>Bob</b>");
    Tap("StartGame");
    Seconds(1);
    ASSERT_EQ(SceneName(), "Human2D");

    // Names as typed, never read as markup.
    GameUi& hud = *GameUi::instance;
    EXPECT_EQ(hud.p1Name->text, "<color=red>Ann");
    // One glyph for each typed character proves that the tags are drawn as text: 14 for the first
    // name, where read markup would leave only the 3 of Ann.
    EXPECT_EQ(hud.p1Name->Layout().glyphs.size(), std::string("<color=red>Ann").size());
    EXPECT_EQ(hud.p2Name->Layout().glyphs.size(), std::string("<b>Bob</b>").size());
    // Black is the second player here, so the name at index 1 has to be the second one typed,
    // again with its tags in view.
    GameOverScreen::instance->Winnerupdate("black");
    EXPECT_EQ(GameOverScreen::instance->username[1]->text, "<b>Bob</b>");
    EXPECT_EQ(GameOverScreen::instance->username[1]->Layout().glyphs.size(), std::string("<b>Bob</b>").size());

    EXPECT_FALSE(Shown("Banner")) << "no banner over the board in play";
    Tap("Pause");
    Seconds(1.5f);
    EXPECT_TRUE(Shown("Banner"));
    Tap("Resume");
    EXPECT_FALSE(Shown("Banner"));

    Tap("Pause");
    Tap("Back to menu");
    Seconds(0.2f);
    EXPECT_EQ(SceneName(), "MenuScene");
    ASSERT_NE(platform::GameObject::FindObjectOfType<platform::HouseAdScreen>(), nullptr) << "the interstitial";
    EXPECT_EQ(platform::GameObject::FindObjectOfType<platform::HouseAdScreen>()->gameObject().name,
              "FullScreenAd interstitial");
}

}  // namespace
