// What the in-game HUD asks of the ads service: a banner while the game is paused, and a
// full-screen ad on the way back to the menu (which the service paces by the games finished,
// told as each ends). The app installs its service for the run; with none installed the HUD
// shows no ads.
#pragma once

class HudAds {
public:
    virtual ~HudAds() = default;
    virtual void LoadBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void GameFinished() = 0;

    // Main thread only.
    static inline HudAds* installed = nullptr;
};
