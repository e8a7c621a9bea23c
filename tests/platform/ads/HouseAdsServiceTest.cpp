// The house ads service on the headless backend: loads answer after their delay and fail on
// demand, full-screen ads cover the app, count down, reward and close, a banner sits on the
// bottom edge, a native ad's icon takes clicks, and the app's pauses reach the listeners.
#include "../TestApp.h"
#include "platform/ads/house/HouseAdScreen.h"
#include "platform/ads/house/HouseAdsService.h"
#include "platform/ads/house/HouseBannerView.h"
#include "platform/ads/house/HouseFullScreenAd.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using testing::TestApp;

// Frame counts below are tenths of a second: Frames(12) is 1.2 s, enough to pass the fixture's 1 s
// load delay.
constexpr float kFrame = 0.1f;

HousePromotion Promotion(const std::string& headline, const std::string& link = "") {
    HousePromotion promotion;
    promotion.headline = headline;
    promotion.body = "A sentence about it.";
    promotion.callToAction = "Try it";
    promotion.link = link;
    promotion.picture = "\u265E";
    return promotion;
}

// Google Test builds a new fixture for each test, so a format switched to fail or a promotion
// already served doesn't carry over into the next one.
class HouseAds : public ::testing::Test {
protected:
    HouseAds() : t({{"First", nullptr}, {"Second", nullptr}}, kFrame) {
        t.app->LoadFirstScene(0);
        HouseAdsService::Settings settings;
        // Three frames, so the first test finds it unfinished after two and done after four.
        settings.initializeSeconds = 0.3f;
        settings.loadSeconds = 1.0f;
        settings.interstitialCloseSeconds = 3;
        settings.rewardedSeconds = 5;
        // The order counts: the banner and native tests expect the first promotion's link and
        // headline from a new service's first ad.
        settings.promotions = {Promotion("First promotion", "https://example.org/first"),
                               Promotion("Second promotion")};
        service = std::make_shared<HouseAdsService>(settings);
    }

    // Loads an ad of `format` and runs frames until it has arrived.
    std::shared_ptr<FullScreenAd> Loaded(AdFormat format) {
        // The callback writes to this local by reference, so it must have run before the return;
        // 1.2 s of frames against a 1 s delay sees to that. A failed load leaves null, which
        // callers check.
        std::shared_ptr<FullScreenAd> ad;
        service->Load(format, "unit", [&ad](std::shared_ptr<FullScreenAd> loaded, const AdError*) { ad = loaded; });
        t.Frames(12);
        return ad;
    }

    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (0, 0) and (1920,
    // 1080) give (960, 540). The object must have a RectTransform, as the pointer is not checked.
    void TapCentreOf(GameObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->GetScreenCorners();
        t.input->Tap((corners[0] + corners[2]) * 0.5f);
    }

    // Call it only between Show and closing: screen() is null once the ad has closed, and the
    // result refers to an object of that screen. The cast holds because the ads come from the
    // house service.
    GameObject& CloseButtonOf(FullScreenAd& ad) {
        auto* screen = static_cast<HouseFullScreenAd&>(ad).screen();
        return screen->GetComponent<HouseAdScreen>()->closeButton->gameObject();
    }

    // Declared before the service, so it is built first and destroyed after the fixture's pointer
    // to the service has gone.
    TestApp t;
    std::shared_ptr<HouseAdsService> service;
};

TEST_F(HouseAds, InitialisingAndLoadingAnswerAfterTheirDelaysNeverInTheFrameThatAsked) {
    bool ready = false;
    service->Initialize([&ready] { ready = true; });
    t.Frames(2);  // 0.2 s
    EXPECT_FALSE(ready);
    t.Frames(2);
    EXPECT_TRUE(ready);

    bool again = false;
    service->Initialize([&again] { again = true; });  // already initialised: the next frame
    EXPECT_FALSE(again);
    t.Frames(1);
    EXPECT_TRUE(again);

    std::shared_ptr<FullScreenAd> ad;
    service->Load(AdFormat::Interstitial, "unit-1",
                  [&ad](std::shared_ptr<FullScreenAd> loaded, const AdError*) { ad = loaded; });
    t.Frames(9);  // 0.9 s
    EXPECT_EQ(ad, nullptr);
    // The checks stand at 0.9 s and 1.1 s, so how ten float steps of 0.1 add up cannot decide the
    // outcome at exactly 1 s.
    t.Frames(2);
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->CanShowAd());
    EXPECT_EQ(ad->unitId(), "unit-1");
    EXPECT_NE(ad->responseInfo().find("unit-1"), std::string::npos);
}

TEST_F(HouseAds, EveryFormatCanBeMadeToFailAndServesAgainWhenSwitchedBack) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        SCOPED_TRACE(NameOf(format));
        service->SetFailing(format, true);
        std::optional<AdError> error;
        std::shared_ptr<FullScreenAd> ad;
        service->Load(format, "unit", [&](std::shared_ptr<FullScreenAd> loaded, const AdError* failed) {
            ad = loaded;
            // Copied, so the checks after the frames don't depend on how long the service keeps
            // the error alive.
            if (failed) error = *failed;
        });
        t.Frames(12);
        EXPECT_EQ(ad, nullptr);
        ASSERT_TRUE(error);
        EXPECT_NE(error->ToString().find("no " + std::string(NameOf(format))), std::string::npos) << error->ToString();
        service->SetFailing(format, false);
        EXPECT_NE(Loaded(format), nullptr);
    }

    service->SetFailing(AdFormat::Native, true);
    bool nativeFailed = false;
    service->LoadNative("unit",
                        [&](std::shared_ptr<NativeAd> ad, const AdError* failed) { nativeFailed = !ad && failed; });
    t.Frames(12);
    EXPECT_TRUE(nativeFailed);

    service->SetFailing(AdFormat::Banner, true);
    auto banner = service->CreateBanner("unit", AdPosition::Bottom);
    bool bannerFailed = false;
    banner->OnBannerAdLoadFailed.Add([&](const AdError&) { bannerFailed = true; });
    banner->LoadAd();
    t.Frames(12);
    EXPECT_TRUE(bannerFailed);
    EXPECT_FALSE(banner->isLoaded());
}

TEST_F(HouseAds, AnInterstitialCoversTheAppSaysAdAndClosesOnlyAfterItsWait) {
    auto ad = Loaded(AdFormat::Interstitial);
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> events;
    ad->events.OnAdFullScreenContentOpened.Add([&] { events.push_back("opened"); });
    ad->events.OnAdImpressionRecorded.Add([&] { events.push_back("impression"); });
    ad->events.OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });

    // A button of the app under the ad.
    Canvas& appCanvas = UiBuilder::CreateCanvas("App");
    // As large as the whole 1920x1080 reference screen, so a tap anywhere would reach it if the ad
    // let input through.
    Button& appButton = UiBuilder::CreateButton(appCanvas.transform(), "AppButton", "App", {1920, 1080});
    int appClicks = 0;
    appButton.onClick.Add([&] { ++appClicks; });

    ad->Show();
    EXPECT_FALSE(ad->CanShowAd());
    // Show uses the ad up at once, but its events wait for the next frame.
    EXPECT_TRUE(events.empty());
    t.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression"}));

    GameObject& close = CloseButtonOf(*ad);
    EXPECT_FALSE(close.activeSelf());
    bool saysAd = false;
    for (Label* label : static_cast<HouseFullScreenAd&>(*ad).screen()->GetComponentsInChildren<Label>())
        saysAd = saysAd || label->text == "Ad";
    EXPECT_TRUE(saysAd);

    t.input->Tap({960, 540});  // on the ad, not on the app
    EXPECT_EQ(appClicks, 0);
    t.Frames(30);  // 3 s in all
    // ASSERT, because a tap on a button still hidden would make the checks below meaningless.
    ASSERT_TRUE(close.activeSelf());
    TapCentreOf(close);
    t.Frames(1);
    EXPECT_EQ(events.back(), "closed");
    EXPECT_EQ(static_cast<HouseFullScreenAd&>(*ad).screen(), nullptr);
    EXPECT_FALSE(service->fullScreenShowing());

    // Added only now, so what it catches can only come from the second Show.
    std::optional<AdError> failure;
    ad->events.OnAdFullScreenContentFailed.Add([&](const AdError& error) { failure = error; });
    ad->Show();  // shown once already
    t.Frames(1);
    EXPECT_TRUE(failure);
}

TEST_F(HouseAds, ARewardedAdCountsDownRewardsOnceAndThenCloses) {
    auto ad = Loaded(AdFormat::Rewarded);
    ASSERT_NE(ad, nullptr);
    int rewards = 0;
    AdReward last;
    ad->Show([&](const AdReward& reward) {
        ++rewards;
        last = reward;
    });
    t.Frames(2);
    auto* screen = static_cast<HouseFullScreenAd&>(*ad).screen()->GetComponent<HouseAdScreen>();
    // 0.2 s have gone and 4.8 s remain, yet the text says 5: the countdown rounds up.
    EXPECT_EQ(screen->status->text, "Reward in 5 s");
    t.Frames(45);  // 4.7 s
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(CloseButtonOf(*ad).activeSelf());
    // 52 frames since Show are 5.2 s, past the 5 s the reward needs.
    t.Frames(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(last.amount, 1);
    EXPECT_EQ(screen->status->text, "Reward earned");
    ASSERT_TRUE(CloseButtonOf(*ad).activeSelf());
    // Two more seconds with the card still open must not pay out again.
    t.Frames(20);
    EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAds, AnAdLetGoWhileOnScreenStillClosesWithItsCallback) {
    auto ad = Loaded(AdFormat::AppOpen);
    ASSERT_NE(ad, nullptr);
    bool closed = false;
    ad->events.OnAdFullScreenContentClosed.Add([&] { closed = true; });
    ad->Show();
    ad->Destroy();
    // Fetched while the test still holds the ad; the button outlives the reset because the screen
    // stays up until it is tapped.
    GameObject& close = CloseButtonOf(*ad);
    std::weak_ptr<FullScreenAd> watch = ad;
    ad.reset();  // the app forgets it
    t.Frames(2);
    ASSERT_TRUE(close.activeSelf());  // an app-open card can be closed at once
    TapCentreOf(close);
    t.Frames(1);
    EXPECT_TRUE(closed);
    // Whatever kept the ad alive on screen has to let go on closing; otherwise it would leak.
    EXPECT_TRUE(watch.expired());
}

TEST_F(HouseAds, OneFullScreenAdAtATime) {
    auto first = Loaded(AdFormat::Interstitial);
    auto second = Loaded(AdFormat::AppOpen);
    std::optional<AdError> failure;
    second->events.OnAdFullScreenContentFailed.Add([&](const AdError& error) { failure = error; });
    first->Show();
    // No frame runs between the two calls, so the first ad must count as showing from Show itself,
    // before its opened event.
    second->Show();
    t.Frames(1);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->message.find("another"), std::string::npos);
    // A refused Show doesn't use the ad up, unlike one that succeeds.
    EXPECT_TRUE(second->CanShowAd());
}

TEST_F(HouseAds, ABannerSitsOnTheBottomEdgeHidesShowsAndGoesWithDestroy) {
    auto banner = service->CreateBanner("banner-unit", AdPosition::Bottom);
    bool loaded = false;
    int clicks = 0;
    banner->OnBannerAdLoaded.Add([&] { loaded = true; });
    banner->events.OnAdClicked.Add([&] { ++clicks; });
    banner->LoadAd();
    t.Frames(12);
    ASSERT_TRUE(loaded);
    GameObject* strip = static_cast<HouseBannerView&>(*banner).strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(banner->isVisible());
    const auto corners = strip->GetComponent<RectTransform>()->GetScreenCorners();
    // Corner 0 is the bottom left, so its y is the strip's lower edge; the mean x of 960 is the
    // middle of the 1920 width.
    EXPECT_NEAR(corners[0].y, 0, 0.5f);
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 960, 0.5f);

    TapCentreOf(*strip);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(t.parts.window->openedUrls, (std::vector<std::string>{"https://example.org/first"}));

    banner->Hide();
    EXPECT_FALSE(banner->isVisible());
    banner->Show();
    EXPECT_TRUE(banner->isVisible());

    // It stays on the overlay through a scene load.
    SceneManager::LoadScene(1);
    t.Frames(2);
    EXPECT_TRUE(banner->isVisible());

    banner->Destroy();
    // No frame has run since Destroy: the strip goes at once, not at the frame's end.
    EXPECT_FALSE(banner->isLoaded());
    EXPECT_EQ(GameObject::Find("Banner"), nullptr);
}

TEST_F(HouseAds, ANativeAdGivesAnIconAndAHeadlineAndCountsTapsOnTheRegisteredIcon) {
    std::shared_ptr<NativeAd> ad;
    service->LoadNative("native-unit", [&](std::shared_ptr<NativeAd> loaded, const AdError*) { ad = loaded; });
    t.Frames(12);
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->GetHeadlineText(), "First promotion");
    auto icon = ad->GetIconTexture();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width(), 128);
    EXPECT_EQ(icon->GetPixel(0, 0).a, 0);        // a rounded corner
    EXPECT_GT(icon->GetPixel(64, 12).a, 0.99f);  // the ground

    GameObject& plain = GameObject::Create("NotUi");
    // A plain object that is no UI element is refused, and the caller learns it from the return
    // value.
    EXPECT_FALSE(ad->RegisterIconImageGameObject(plain));
    Canvas& canvas = UiBuilder::CreateCanvas("App");
    Image& image = UiBuilder::CreateImage(canvas.transform(), "Icon", Color::White(), {200, 200});
    ASSERT_TRUE(ad->RegisterIconImageGameObject(image.gameObject()));
    int clicks = 0;
    ad->events.OnAdClicked.Add([&] { ++clicks; });
    TapCentreOf(image.gameObject());
    EXPECT_EQ(clicks, 1);
    ad->Destroy();
    // The image belongs to the app's canvas and outlives the ad, so only the counting of clicks
    // ends.
    TapCentreOf(image.gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(HouseAds, TheAppsPausesReachTheStateListeners) {
    service->Initialize({});
    // 0.1 s is short of the 0.3 s of initialising, so pauses are passed on before it is complete.
    t.Frames(1);
    std::vector<AppState> states;
    service->appStateChanged.Add([&](AppState state) { states.push_back(state); });
    t.app->SetPaused(true);
    t.app->SetPaused(false);
    // The listeners are called within SetPaused, as no frame runs before this check.
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    EXPECT_STREQ(NameOf(states.back()), "Foreground");
}

}  // namespace
}  // namespace platform
