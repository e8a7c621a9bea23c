// The HUD's ads seam filled by the app shell: the banner of the scene's BannerAdManager (with
// the pause panel), and the run's full-screen ad on the way back to the menu.
#pragma once

#include "game/HudAds.h"

namespace shell {

class ShellHudAds : public HudAds {
public:
    void LoadBanner() override;
    void DestroyBanner() override;
    void ShowInterstitial() override;
    void GameFinished() override;
};

}  // namespace shell
