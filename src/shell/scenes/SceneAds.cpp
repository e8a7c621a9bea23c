// Both ads objects in one call, for the menu and the game scenes alike.
#include "shell/scenes/SceneAds.h"

#include "platform/object/GameObject.h"
#include "shell/AppSettings.h"
#include "shell/BannerAdManager.h"
#include "shell/IntestitialAd.h"

BannerAdManager& SceneAds::Add(bool bannerOnStart) {
    BannerAdManager& ads = platform::GameObject::Create("BannerAdManager").AddComponent<BannerAdManager>();
    ads.bannerAdId = AppSettings::bannerAdUnitId;
    ads._rewardedAdId = AppSettings::rewardedAdUnitId;
    ads._appOpenAdUnitId = AppSettings::appOpenAdUnitId;
    ads.showBannerOnStart = bannerOnStart;
    IntestitialAd::Create();
    return ads;
}
