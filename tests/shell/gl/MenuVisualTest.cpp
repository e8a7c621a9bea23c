// The menu, its panels, the house ads and a paused game in real frames (Mesa's software renderer,
// offscreen), held sideways and upright: the chosen looks in the accent colour, the panels
// over the menu, every ad with its yellow "Ad" tag. With QUILLMATE_MENU_PREVIEW_DIR set, each
// frame is also written there as a PNG to look at.
#include "SceneList.h"
#include "ScopedDataFolder.h"
#include "choices/Globals.h"
#include "choices/LaunchChoices.h"
#include "game/GameUi.h"
#include "game/HudAds.h"
#include "platform/Application.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/house/HouseAdsService.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/PngWriter.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextField.h"
#include "shell/BannerAdManager.h"
#include "shell/HouseAds.h"
#include "shell/IntestitialAd.h"
#include "shell/NativeSharing.h"
#include "shell/ShellHudAds.h"
#include "shell/StoredReward.h"
#include "shell/UiManager.h"
#include "shell/scenes/MenuScene.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

constexpr Rgb kAccent{242, 178, 61};
constexpr Rgb kAdTag{250, 204, 72};

// Each test runs once per frame size: the parameter is width, then height. The constructor brings
// up the menu with its ads loaded, a test drives the interface through its singletons, Shoot draws
// and keeps a picture, and At reads colours out of that picture. At therefore needs a Shoot after
// the last change a test wants to see.
class MenuVisual : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    MenuVisual() {
        // These settings are static and outlive a test, so they are set here and put back in the
        // destructor; otherwise one test's choices would reach the next.
        Globals::ads = true;
        Globals::rewardAdClaimed = false;
        Globals::MusicToggle = true;
        platform::Preferences::Reload();
        platform::HouseAdsService::Settings settings;
        settings.promotions = HouseAds::Promotions();
        // The two waits add up to 0.4 s, which is 12 frames of 1/30 s, well inside the 30 frames
        // run at the end of the constructor.
        settings.initializeSeconds = 0.1f;
        settings.loadSeconds = 0.3f;
        // Installed before the application starts, so the service is already in place when the
        // menu scene is built.
        platform::AdsService::Install(std::make_shared<platform::HouseAdsService>(settings));
        application = platform::gl::StartOffscreenApp(
            {.width = GetParam().first,
             .height = GetParam().second,
             .scenes = {{"MenuScene", [](platform::Scene& scene) { shell::BuildMenuScene(scene); }}},
             .frameTime = 1.0f / 30});
        application->Run(30);  // the ads are in
    }
    ~MenuVisual() override {
        // The application goes first, while the ads service is still installed. The preferences
        // are reloaded while dataFolder still exists, because members are destroyed only after
        // this body.
        application.reset();
        platform::AdsService::Install(nullptr);
        Globals::ads = true;
        Globals::rewardAdClaimed = false;
        platform::Preferences::Reload();
    }

    UiManager& Ui() { return *UiManager::sinstance; }

    // Renders a few frames and keeps the picture (written out when asked).
    void Shoot(const std::string& name) {
        // The frames let changes made just before the call reach the drawn image before it is read
        // back.
        application->Run(3);
        picture = application->backend().renderer->ReadPixels();
        if (const char* dir = std::getenv("QUILLMATE_MENU_PREVIEW_DIR")) {
            // The size in the name keeps the two orientations apart, as in "menu-1280x720.png" and
            // "menu-540x960.png".
            const std::string size = std::to_string(picture.width) + "x" + std::to_string(picture.height);
            platform::WritePng(picture, (std::filesystem::path(dir) / (name + "-" + size + ".png")).string());
        }
    }
    // The pixel at a fraction of an object's rectangle (0,0 its bottom left); "a/b" names b
    // under a.
    Rgb At(const std::string& objectName, float fx, float fy) {
        // Without a slash, substr takes the whole name. "NativeAd/AdTag" finds NativeAd first and
        // then searches below it, which picks the right tag when several ads have one.
        const std::size_t slash = objectName.find('/');
        platform::GameObject* object = platform::GameObject::Find(objectName.substr(0, slash));
        if (object && slash != std::string::npos) {
            platform::Transform* child = object->transform().Find(objectName.substr(slash + 1));
            object = child ? &child->gameObject() : nullptr;
        }
        if (!object) {
            // ADD_FAILURE does not end the test, so a black pixel is returned and the caller's
            // colour check fails as well.
            ADD_FAILURE() << objectName << " is not shown";
            return {0, 0, 0};
        }
        const auto corners = object->GetComponent<platform::RectTransform>()->GetScreenCorners();
        const float x = corners[0].x + (corners[2].x - corners[0].x) * fx;
        const float y = corners[0].y + (corners[2].y - corners[0].y) * fy;
        const int column = static_cast<int>(x);
        // Screen y grows upwards while picture rows start at the top: at height 720, y 0 is row
        // 719 and y 719 is row 0. The point must lie inside the picture, since the index is used
        // as it comes.
        const int row = picture.height - 1 - static_cast<int>(y);
        const std::size_t i = (static_cast<std::size_t>(row) * picture.width + column) * 4;
        return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]};
    }
    void ExpectColour(Rgb actual, Rgb expected, const std::string& what) {
        // A channel may be off by 10. Green is what separates the two colours: the accent accepts
        // 168 to 188, the ad tag 194 to 214.
        EXPECT_NEAR(actual.r, expected.r, 10) << what;
        EXPECT_NEAR(actual.g, expected.g, 10) << what;
        EXPECT_NEAR(actual.b, expected.b, 10) << what;
    }

    testing_support::ScopedDataFolder dataFolder;  // first: made before any preference is read
    std::unique_ptr<platform::Application> application;
    platform::Picture picture;
};

TEST_P(MenuVisual, TheMenuShowsTheChosenLooksInTheAccentAndItsAds) {
    Ui().UnlimitedU();
    Ui()._2D();
    Ui().AiMode();
    Shoot("menu");
    ExpectColour(At("Unlimited chosen", 0.04f, 0.5f), kAccent, "the chosen clock");
    ExpectColour(At("2D mark", 0.04f, 0.5f), kAccent, "the chosen board");
    ExpectColour(At("StartBtn", 0.04f, 0.5f), kAccent, "the way on");
    ExpectColour(At("NativeAd/AdTag", 0.1f, 0.1f), kAdTag, "the native ad says Ad");
    // A height of 0.995 lands on the top edge: on a banner 100 pixels tall it is half a pixel
    // below the top.
    ExpectColour(At("Banner", 0.5f, 0.995f), kAdTag, "the banner's edge");
}

TEST_P(MenuVisual, ThePlayerPanelCoversTheMenu) {
    Ui().UnlimitedU();
    Ui()._2D();
    Ui().PassNPlayU();
    Ui().StartU();
    Ui().user1->SetText("Magnus");
    Ui().user2->SetText("Judit");
    Ui().OnClickUi("p2profile");
    Shoot("players");
    ExpectColour(At("chosen", 0.05f, 0.5f), kAccent, "player 1's white");
    // With the second name emptied, StartGame has to bring up the warning.
    Ui().user2->SetText("");
    Ui().OnClickUi("StartGame");
    Shoot("players-warning");
    ASSERT_TRUE(Ui().warningText->activeSelf());
}

TEST_P(MenuVisual, AgainstTheComputerThePanelShowsItsLevel) {
    Ui().UnlimitedU();
    Ui()._2D();
    Ui().AiMode();
    Ui().StartU();
    Ui().OnClickUi("levelUp");
    Shoot("players-computer");
    ASSERT_TRUE(Ui().levelRow->activeSelf());
    ASSERT_FALSE(Ui().user2->gameObject().activeSelf());
}

TEST_P(MenuVisual, TheShopSettingsRulesAndLoadingPanels) {
    StoredReward::Write(3);
    Ui().OnClickUi("shopBtn");
    platform::GameObject* shop = nullptr;
    // Passing true includes inactive objects, so the panel is found whether or not the click has
    // opened it.
    for (auto* object : platform::GameObject::FindObjectsOfType<platform::RectTransform>(true))
        if (object->gameObject().name == "ShopPanel") shop = &object->gameObject();
    ASSERT_NE(shop, nullptr);
    shop->SetActive(true);
    Shoot("shop");
    ExpectColour(At("rewardBtn", 0.03f, 0.5f), kAccent, "the watch button");
    Ui().ShowToast(UiManager::kNoAdReady);
    Shoot("shop-toast");
    // Each panel is closed before the next opens, so every picture shows one panel over the menu.
    shop->SetActive(false);

    Ui().OnClickSettingUi("SettingBtn");
    Shoot("settings");
    Ui().OnClickSettingUi("SettingClose");
    Ui().OnClickSettingUi("RulesBtn");
    Shoot("rules");
    Ui().OnClickSettingUi("RulesClose");
    Ui().loadingPanel->SetActive(true);
    Shoot("loading");
}

TEST_P(MenuVisual, EveryFullScreenAdSaysAd) {
    IntestitialAd::instance->ShowInterstitialAd();
    Shoot("interstitial");
    ExpectColour(At("FullScreenAd interstitial/AdTag", 0.1f, 0.1f), kAdTag, "the interstitial says Ad");
    // 100 frames of 1/30 s are about 3.3 s. The picture that follows is for viewing only; no
    // colour is checked in it.
    application->Run(100);  // past its wait, the close button shows
    Shoot("interstitial-closable");
}

TEST_P(MenuVisual, TheRewardedAdCountsDown) {
    BannerAdManager::instance->ShowRewardedAd();
    // One second passes first, so the picture catches the countdown under way.
    application->Run(30);
    Shoot("rewarded");
    ExpectColour(At("FullScreenAd rewarded/AdTag", 0.1f, 0.1f), kAdTag, "the rewarded ad says Ad");
}

TEST_P(MenuVisual, TheSharePanel) {
    platform::GameObject::Find("NativeSharing")->GetComponent<NativeSharing>()->OnClick();
    application->Run(2);
    Shoot("share");
    ExpectColour(At("Save", 0.03f, 0.5f), kAccent, "the save button");
}

// A flat game paused: the banner comes with the pause panel, below it.
TEST_P(MenuVisual, APausedGameShowsTheBannerUnderItsPanel) {
    // The menu's application must be gone before the next one starts; plain assignment would build
    // the new one while the old still lived.
    application.reset();
    choices::LaunchOptions options;
    choices::ApplyLaunchChoices(options, "Human2D");
    application = platform::gl::StartOffscreenApp({.width = GetParam().first,
                                                   .height = GetParam().second,
                                                   .scenes = quillmate::BuildList(),
                                                   .frameTime = 1.0f / 30,
                                                   .firstScene = "Human2D"});
    application->Run(30);
    // HudAds::installed is a plain pointer and hudAds lives on this test's stack, so the earlier
    // value is put back before the test returns. The application outlives hudAds and must not be
    // left pointing at it.
    HudAds* before = HudAds::installed;
    shell::ShellHudAds hudAds;
    HudAds::installed = &hudAds;
    GameUi::instance->pauseButton();
    // 45 frames are 1.5 s, time enough for the banner to come in.
    application->Run(45);
    Shoot("game-paused");
    ExpectColour(At("Banner", 0.5f, 0.995f), kAdTag, "the banner's edge");
    GameUi::instance->ResumeBtn();
    // Checked without running another frame: resuming has to take the banner away at once.
    EXPECT_EQ(platform::GameObject::Find("Banner"), nullptr);
    HudAds::installed = before;
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuVisual, ::testing::Values(std::pair{1280, 720}, std::pair{540, 960}),
                         [](const auto& info) {
                             // Names the cases "1280x720" and "540x960". GoogleTest needs these
                             // names to be unique and made of letters, digits or underscores.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
