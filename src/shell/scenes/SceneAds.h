// The ads objects a scene holds: its BannerAdManager (the ad units of AppSettings) and the
// run's IntestitialAd (a later scene's copy removes itself). The menu shows its banner when
// the ads service is ready; a game scene shows one only with its pause panel.
#pragma once

class BannerAdManager;

class SceneAds {
public:
    static BannerAdManager& Add(bool bannerOnStart);
};
