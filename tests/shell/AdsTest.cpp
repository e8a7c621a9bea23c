// The ads of the app through the house ads service, in the real menu and light game scenes:
// what is requested when a manager starts, the shop's counter and rewarded ads up to the
// claim, the claim turning every ad off for the run, the toast when no rewarded ad is ready,
// the app-open ad held back after a full-screen ad and during a game, and a damaged stored count.
#include "MenuTestScenes.h"
#include "platform/ads/house/HouseAdScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/NativeAds.h"
#include "shell/StoredReward.h"

#include <fstream>

namespace {

using menu_testing::MenuTest;
using platform::GameObject;

class Ads : public MenuTest {
protected:
    // The full-screen ad on the overlay now, or none.
    platform::HouseAdScreen* AdOnScreen() { return GameObject::FindObjectOfType<platform::HouseAdScreen>(); }
    bool BannerShown() { return Shown("Banner"); }
    std::string Caption(const platform::Ref<platform::Button>& button) {
        return button->gameObject().GetComponentInChildren<platform::Label>()->text;
    }
    // Watches the rewarded ad to its end and closes it.
    void WatchOne() {
        Tap("rewardBtn");
        Seconds(5.2f);
        ASSERT_NE(AdOnScreen(), nullptr);
        TapObject(AdOnScreen()->closeButton->gameObject());
        Seconds(0.8f);  // and the next one loads
    }
    void OpenShop() {
        Tap("shopBtn");
        ASSERT_TRUE(Shown("ShopPanel"));
    }
};

TEST_F(Ads, TheMenuRequestsEveryFormatOnceTheServiceIsReadyAndShowsTheBanner) {
    platform::LogCapture log;
    OpenMenu();
    const std::vector<std::string> asked = {"Loading the app open ad.", "Loading the interstitial ad.",
                                            "Load Banner Ad",           "Creating banner view",
                                            "Loading banner ad.",       "Loading the rewarded ad."};
    std::vector<std::string> lines = log.Texts();
    std::vector<std::string> first(lines.begin(), lines.begin() + std::min(lines.size(), asked.size()));
    EXPECT_EQ(first, asked);
    EXPECT_TRUE(
        log.Contains("App open ad loaded with response : house app-open ad \"House promotion\" for unit "
                     "quillmate-house-app-open"));
    EXPECT_TRUE(BannerShown());
    EXPECT_TRUE(Shown("NativeAd"));
    ASSERT_TRUE(BannerAdManager::instance);
    EXPECT_TRUE(BannerAdManager::instance->_rewardedAd);
    EXPECT_TRUE(IntestitialAd::instance->_interstitialAd);
}

TEST_F(Ads, TheShopCounterShowsTheStoredCountAndEnablesTheClaimOnlyAtFive) {
    struct Case {
        const char* stored;  // written as JSON into the preferences file; empty for none
        std::string text;
        bool watch, claim;
        bool logged;
    };
    const Case cases[] = {
        {"", "0/5", true, false, false},
        {"0", "0/5", true, false, false},
        {"1", "1/5", true, false, false},
        {"4", "4/5", true, false, false},
        {"5", "5/5", false, true, false},
        {"7", "7/5", true, false, false},
        {"\"three\"", "0/5", true, false, true},
        {"2.5", "0/5", true, false, true},
        {"-2", "0/5", true, false, true},
        // Numbers that do not fit a count are none (4294967301 read as an int would be 5).
        {"4294967301", "0/5", true, false, true},
        {"2147483648", "0/5", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored ") + (*c.stored ? c.stored : "nothing"));
        platform::Preferences::DeleteAll();
        if (*c.stored) {
            const auto file = platform::Application::persistentDataPath() / "preferences.json";
            std::ofstream(file) << "{\"reward\": " << c.stored << "}";
            platform::Preferences::Reload();
        }
        platform::SceneManager::LoadScene(0);
        Seconds(1);
        platform::LogCapture log;
        OpenShop();
        EXPECT_EQ(Ui().rewardText->text, c.text);
        EXPECT_EQ(Ui().rewardBtn->interactable, c.watch);
        EXPECT_EQ(Ui().claimBtn->interactable, c.claim);
        EXPECT_EQ(log.Contains("Reward::" + std::string(c.text.substr(0, c.text.find('/')))), true);
        EXPECT_EQ(!log.Errors().empty(), c.logged);
    }
}

// A tap on the claim before there is anything to claim says why it does nothing.
TEST_F(Ads, ATapOnTheClaimBeforeFiveSaysHowManyAdsAreMissing) {
    struct Case {
        int stored;
        bool adsOn;
        const char* said;  // the toast's line, or nothing shown
    };
    const Case cases[] = {
        {0, true, "Watch 5 ads first"},
        {3, true, "Watch 2 more ads first"},
        {4, true, "Watch 1 more ad first"},
        {5, false, "Ads are already off."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StoredReward::Write(c.stored);
        platform::SceneManager::LoadScene(0);
        Seconds(1);
        Globals::ads = c.adsOn;
        OpenShop();
        ASSERT_FALSE(Ui().claimBtn->interactable);
        Tap("claimBtn");
        ASSERT_TRUE(Shown("toastMsg"));
        EXPECT_EQ(Ui().toastText->text, c.said);
        EXPECT_EQ(Globals::ads, c.adsOn) << "nothing claimed";
        Seconds(2.2f);
        EXPECT_FALSE(Shown("toastMsg"));
    }
    // Claimed, the button says so and the tap adds nothing.
    Globals::ads = true;
    StoredReward::Write(5);
    platform::SceneManager::LoadScene(0);
    Seconds(1);
    OpenShop();
    Tap("claimBtn");
    Tap("claimBtn");
    EXPECT_EQ(Caption(Ui().claimBtn), "CLAIMED");
    EXPECT_FALSE(Shown("toastMsg"));
}

TEST_F(Ads, AWatchedAdNeverTurnsTheCountBelowZero) {
    StoredReward::Write(2147483647);
    OpenMenu();
    OpenShop();
    WatchOne();
    EXPECT_EQ(StoredReward::Read(), 2147483647);
    EXPECT_EQ(Ui().rewardText->text, "2147483647/5");
}

TEST_F(Ads, AtFiveAClaimNeedsAdsStillOn) {
    StoredReward::Write(5);
    OpenMenu();
    Globals::ads = false;
    OpenShop();
    EXPECT_EQ(Ui().rewardText->text, "5/5");
    EXPECT_FALSE(Ui().claimBtn->interactable);
}

TEST_F(Ads, FiveWatchedAdsEnableTheClaimAndTheClaimTurnsEveryAdOffForTheRun) {
    OpenMenu();
    OpenShop();
    for (int watched = 1; watched <= 5; ++watched) {
        SCOPED_TRACE(watched);
        WatchOne();
        EXPECT_EQ(Ui().rewardText->text, std::to_string(watched) + "/5");
        EXPECT_EQ(StoredReward::Read(), watched);
    }
    EXPECT_FALSE(Ui().rewardBtn->interactable);
    ASSERT_TRUE(Ui().claimBtn->interactable);

    Tap("claimBtn");
    EXPECT_FALSE(Globals::ads);
    EXPECT_TRUE(Globals::rewardAdClaimed);
    EXPECT_EQ(StoredReward::Read(), 0);
    EXPECT_FALSE(Ui().claimBtn->interactable);
    EXPECT_EQ(Caption(Ui().claimBtn), "CLAIMED");
    EXPECT_FALSE(BannerShown());
    Frames(1);
    EXPECT_FALSE(Shown("NativeAd"));

    // No banner with a pause, no full-screen ad on the way back, no app-open ad on resume.
    BannerAdManager::instance->LoadBannerAd();
    Seconds(1);
    EXPECT_FALSE(BannerShown());
    IntestitialAd::instance->ShowInterstitialAd();
    application->SetPaused(true);
    Seconds(4);
    application->SetPaused(false);
    Seconds(1);
    EXPECT_EQ(AdOnScreen(), nullptr);

    // A game and the menu again: still nothing, and the shop says so.
    platform::SceneManager::LoadScene(4);
    Seconds(1);
    BannerAdManager::instance->LoadBannerAd();
    Seconds(1);
    EXPECT_FALSE(BannerShown());
    platform::SceneManager::LoadScene(0);
    Seconds(1);
    EXPECT_FALSE(BannerShown());
    EXPECT_FALSE(Shown("NativeAd"));
    OpenShop();
    EXPECT_EQ(Caption(Ui().claimBtn), "CLAIMED");
    EXPECT_FALSE(Ui().claimBtn->interactable);
    EXPECT_FALSE(Ui().rewardBtn->interactable);
}

TEST_F(Ads, WithoutARewardedAdTheWatchButtonShowsTheToastForTwoSeconds) {
    ads->SetFailing(platform::AdFormat::Rewarded, true);
    platform::LogCapture log;
    OpenMenu();
    EXPECT_FALSE(log.Errors().empty()) << "the failed load is logged";
    OpenShop();
    Tap("rewardBtn");
    EXPECT_TRUE(Shown("toastMsg"));
    EXPECT_EQ(AdOnScreen(), nullptr);
    Seconds(1.5f);
    Tap("rewardBtn");  // again: two seconds from now
    Seconds(1.5f);
    EXPECT_TRUE(Shown("toastMsg"));
    Seconds(0.7f);
    EXPECT_FALSE(Shown("toastMsg"));
    EXPECT_EQ(Ui().rewardText->text, "0/5");
    EXPECT_FALSE(platform::Preferences::HasKey(StoredReward::key));
}

TEST_F(Ads, TheToastOutlivesTheNameWarning) {
    ads->SetFailing(platform::AdFormat::Rewarded, true);
    OpenMenu();
    Ui().UnlimitedU();
    Ui()._2D();
    Ui().PassNPlayU();
    Ui().StartU();
    Ui().OnClickUi("StartGame");  // refused: no names
    Seconds(2.5f);
    Ui().ShowToast(UiManager::kNoAdReady);
    Seconds(1);  // the warning's three seconds end
    EXPECT_FALSE(Ui().warningText->activeSelf());
    EXPECT_TRUE(Ui().toastMsg->activeSelf());
    Seconds(1.2f);
    EXPECT_FALSE(Ui().toastMsg->activeSelf());
}

TEST_F(Ads, BackFromTheBackgroundTheAppOpenAdWaitsThreeSecondsAfterAFullScreenAd) {
    OpenMenu();
    // Leaving a game: the interstitial, closed after its wait.
    IntestitialAd::instance->ShowInterstitialAd();
    Seconds(3.2f);
    ASSERT_NE(AdOnScreen(), nullptr);
    TapObject(AdOnScreen()->closeButton->gameObject());
    Seconds(0.5f);
    ASSERT_EQ(AdOnScreen(), nullptr);

    platform::LogCapture log;
    application->SetPaused(true);
    application->SetPaused(false);
    Seconds(1);  // past the foreground notification's own 0.6 s
    EXPECT_EQ(AdOnScreen(), nullptr) << "held back: the return is the ad's close";
    EXPECT_TRUE(log.Contains("App State changed to : Foreground"));
    EXPECT_TRUE(log.Contains("Paused::False"));

    Seconds(2);  // now well past three seconds after the ad's last event
    application->SetPaused(true);
    application->SetPaused(false);
    Frames(2);
    ASSERT_NE(AdOnScreen(), nullptr) << "a plain return from the background";
    EXPECT_EQ(AdOnScreen()->gameObject().name, "FullScreenAd app-open");
    Seconds(1);
    EXPECT_TRUE(log.Contains("App open ad is not ready yet.")) << "the later attempts find it shown";
}

TEST_F(Ads, BackFromTheBackgroundToAGameNoAppOpenAdCoversTheBoard) {
    OpenMenu();
    platform::SceneManager::LoadScene(3);
    Seconds(4);  // well past any full-screen ad's hold
    platform::LogCapture log;
    application->SetPaused(true);
    application->SetPaused(false);
    Seconds(1);  // past the foreground notification's own 0.6 s
    EXPECT_EQ(AdOnScreen(), nullptr);
    EXPECT_FALSE(log.Contains("Showing app open ad."));
    EXPECT_TRUE(log.Contains("App State changed to : Foreground"));
}

TEST_F(Ads, AfterARewardedAdTheAppOpenAdWaitsToo) {
    OpenMenu();
    OpenShop();
    WatchOne();
    application->SetPaused(true);
    application->SetPaused(false);
    Seconds(1);
    EXPECT_EQ(AdOnScreen(), nullptr);
}

// A rewarded ad watched again within three seconds of the last one's close is on screen past
// that close's countdown; a return from the background then shows no app-open ad over it.
TEST_F(Ads, ARewardedAdWatchedAgainSoonStillHoldsTheAppOpenAdBackWhileOnScreen) {
    OpenMenu();
    OpenShop();
    WatchOne();
    Tap("rewardBtn");
    Seconds(3.5f);  // the first ad closed 4.3 s ago; the second counts down its five seconds
    ASSERT_NE(AdOnScreen(), nullptr);
    platform::LogCapture log;
    application->SetPaused(true);
    application->SetPaused(false);
    Seconds(1);
    ASSERT_NE(AdOnScreen(), nullptr);
    EXPECT_EQ(AdOnScreen()->gameObject().name, "FullScreenAd rewarded");
    EXPECT_FALSE(log.Contains("Showing app open ad."));
}

TEST_F(Ads, AGameSceneShowsABannerOnlyWithItsPauseAndTheInterstitialOnTheWayBack) {
    OpenMenu();
    platform::SceneManager::LoadScene(3);
    Seconds(1);
    EXPECT_FALSE(BannerShown()) << "no strip over the board in play";
    EXPECT_TRUE(IntestitialAd::instance->_interstitialAd) << "requested as the game's manager started";
    BannerAdManager::instance->LoadBannerAd();  // pause
    Seconds(1);
    EXPECT_TRUE(BannerShown());
    BannerAdManager::instance->DestroyAd();  // resume
    EXPECT_FALSE(BannerShown());

    platform::LogCapture log;
    BannerAdManager::instance->DestroyAd();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Null Banner View"});
    IntestitialAd::instance->ShowInterstitialAd();
    platform::SceneManager::LoadScene(0);
    Frames(2);
    ASSERT_NE(AdOnScreen(), nullptr) << "it stays over the menu as it loads";
    EXPECT_TRUE(log.Contains("Showing interstitial ad."));
    EXPECT_EQ(GameObject::FindObjectsOfType<IntestitialAd>().size(), 1u);
}

TEST_F(Ads, WithoutAnInterstitialReadyNothingIsShownAndTheLogSaysSo) {
    ads->SetFailing(platform::AdFormat::Interstitial, true);
    OpenMenu();
    platform::LogCapture log;
    IntestitialAd::instance->ShowInterstitialAd();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Interstitial ad is not ready yet."});
    Frames(1);
    EXPECT_EQ(AdOnScreen(), nullptr);
}

}  // namespace
