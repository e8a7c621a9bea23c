// The real menu on the headless backend, for the menu's, the ads' and the share's tests: a
// build list with the menu at 0 and four light game scenes (the music player and the ads
// objects a game scene holds, and nothing else), a fresh house ads service with short waits,
// the shared settings and the stored preferences as a new run has them, and taps by name.
#pragma once

#include "ScopedDataFolder.h"
#include "choices/Globals.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/house/HouseAdsService.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "shell/BannerAdManager.h"
#include "shell/IntestitialAd.h"
#include "shell/UiManager.h"
#include "shell/scenes/MenuArt.h"
#include "shell/scenes/MenuScene.h"
#include "shell/scenes/SceneAds.h"
#include "sound/BackgroundMusic.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace menu_testing {

constexpr float kFrame = 0.05f;

inline std::shared_ptr<platform::Sprite> Picture(const std::string& name) {
    auto sprite = platform::Sprite::Create(std::make_shared<platform::Texture>(4, 4));
    sprite->name = name;
    return sprite;
}

inline MenuArt Art() {
    MenuArt art;
    art.male = Picture("male");
    art.female = Picture("girl");
    return art;
}

// What a game scene holds of the shell: the music and the ads (a banner only with the pause).
inline void GameScene(platform::Scene&) {
    BackgroundMusic::Create();
    SceneAds::Add(false);
}

inline std::vector<platform::SceneDefinition> Scenes() {
    return {{"MenuScene", [](platform::Scene& scene) { shell::BuildMenuScene(scene, Art()); }},
            {"Human3D", GameScene},
            {"Ai3D", GameScene},
            {"Human2D", GameScene},
            {"Ai2D", GameScene},
            {"Puzzles", [](platform::Scene&) {}},
            {"Perft", [](platform::Scene&) {}}};
}

// Every shared setting as the app starts with it.
inline void ResetGlobals() {
    Globals::p1Name = Globals::p2Name = Globals::p1Color = Globals::p2Color = "";
    Globals::p1Profile = Globals::p2Profile = "";
    Globals::timeControl = TimeControl::Untimed();
    Globals::AiMode = false;
    Globals::MusicToggle = true;
    Globals::inputLock = false;
    Globals::_2DMode = true;
    Globals::ads = true;
    Globals::rewardAdClaimed = false;
}

class MenuTest : public ::testing::Test {
protected:
    explicit MenuTest(int width = 1920, int height = 1080) {
        ResetGlobals();
        platform::Preferences::Reload();
        platform::HouseAdsService::Settings settings;
        settings.initializeSeconds = 0.1f;
        settings.loadSeconds = 0.5f;
        settings.interstitialCloseSeconds = 3;
        settings.rewardedSeconds = 5;
        settings.promotions = {{"House promotion", "Its words.", "Got it", "", "\u265E", platform::Color::Black()}};
        ads = std::make_shared<platform::HouseAdsService>(settings);
        platform::AdsService::Install(ads);
        parts = platform::CreateHeadlessBackend(width, height);
        platform::ApplicationSettings app;
        app.scenes = Scenes();
        app.simulatedFrameTime = kFrame;
        application = std::make_unique<platform::Application>(std::move(parts.backend), std::move(app));
        input = std::make_unique<platform::InputSimulator>(*application);
    }
    ~MenuTest() override {
        application.reset();
        platform::AdsService::Install(nullptr);
        ResetGlobals();
        platform::Preferences::Reload();
    }

    // The menu, started, with its ads loaded.
    void OpenMenu() {
        application->LoadFirstScene(0);
        Seconds(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) application->Frame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    UiManager& Ui() { return *UiManager::sinstance; }
    std::string SceneName() { return platform::SceneManager::GetActiveScene().name(); }

    // A tap on the middle of the active object of this name.
    void Tap(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not on the screen";
        TapObject(*object);
    }
    void TapObject(platform::GameObject& object) {
        const auto corners = object.GetComponent<platform::RectTransform>()->GetScreenCorners();
        input->Tap((corners[0] + corners[2]) * 0.5f);
    }
    bool Shown(const std::string& name) { return platform::GameObject::Find(name) != nullptr; }
    // An option of the new game's card, in whichever look it shows: its first, chosen or not
    // chosen look (the menu shows the last game's choices as chosen), or the board buttons.
    void ChooseOption(const std::string& option) {
        for (const std::string& look : {option + " first", option + " not chosen", option + " chosen", option}) {
            if (Shown(look)) return Tap(look);
        }
        ADD_FAILURE() << option << " is not on the screen";
    }

    testing_support::ScopedDataFolder dataFolder;  // first: made before the menu reads a preference
    std::shared_ptr<platform::HouseAdsService> ads;
    platform::HeadlessParts parts;
    std::unique_ptr<platform::Application> application;
    std::unique_ptr<platform::InputSimulator> input;
};

}  // namespace menu_testing
