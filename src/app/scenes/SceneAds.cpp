// Both ads objects in one call, for the menu and the game scenes alike.
#include "app/scenes/SceneAds.h"

#include "app/AppSettings.h"
#include "app/BannerAdManager.h"
#include "app/IntestitialAd.h"
#include "platform/object/GameObject.h"

BannerAdManager& SceneAds::Add(bool bannerOnStart) {
    BannerAdManager& ads = platform::GameObject::Create("BannerAdManager").AddComponent<BannerAdManager>();
    ads.bannerAdId = AppSettings::bannerAdUnitId;
    ads._rewardedAdId = AppSettings::rewardedAdUnitId;
    ads._appOpenAdUnitId = AppSettings::appOpenAdUnitId;
    ads.showBannerOnStart = bannerOnStart;
    IntestitialAd::Create();
    return ads;
}
