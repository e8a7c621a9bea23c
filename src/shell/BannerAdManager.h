// The banner, the app-open ad, the rewarded ads of the shop and the claim, for the scene it is
// in. When it starts it gets the ads service ready and then requests an app-open ad, the
// full-screen ad (IntestitialAd), the banner and a rewarded ad. The most recently started
// manager is `instance`; the menu's StartGame and the HUD reach it there. Nothing is requested
// or shown while Globals::ads is false (after the claim, for the rest of the run).
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <memory>
#include <string>

namespace platform {
class AdsService;
class BannerView;
class FullScreenAd;
enum class AppState;
}  // namespace platform

class BannerAdManager : public platform::Component {
public:
    static inline platform::Ref<BannerAdManager> instance;

    std::shared_ptr<platform::BannerView> _bannerView;
    std::shared_ptr<platform::FullScreenAd> appOpenAd;
    std::shared_ptr<platform::FullScreenAd> _rewardedAd;
    std::string bannerAdId;
    std::string _rewardedAdId;
    std::string _appOpenAdUnitId;
    // From the moment a rewarded ad is shown until 3 s after its last event.
    bool rewardAdClose = false;
    bool paused = false;
    // Whether the banner is requested once the service is ready. The menu shows one; a game
    // scene shows one only with its pause panel, so that no strip covers the board in play.
    bool showBannerOnStart = true;

    static constexpr float kClosingSeconds = 3;
    static constexpr float kForegroundDelay = 0.6f;

    BannerAdManager() = default;
    BannerAdManager(const BannerAdManager&) = delete;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pausedNow) override;
    void OnGUI() override;

    void LoadBannerAd();
    void DestroyAd();
    void hideBanner();
    void ShowBanner();
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void LoadRewardedAd();
    void ShowRewardedAd();
    void ClaimBtn();
    void OnAppStateChanged(platform::AppState state);

    // A full-screen ad (this manager's rewarded one, or the interstitial) closed less than 3 s
    // ago, or is still on screen: the app's return to the foreground is its close.
    bool FullScreenAdJustClosed() const;
    static bool InGame();

private:
    void CreateBannerView();
    void OnRewardEarned(const std::string& type, double amount);
    void ShowClaimed();
    void RewardedAdEvent(bool last);
    platform::Routine ClearRewardAdClose();
    platform::Routine ShowAppOpenAdSoon();

    platform::AdsService* subscribed_ = nullptr;  // the service whose app states it hears
    platform::RoutineHandle rewardCloseRoutine_;
};
