// The full-screen ad shown when the player leaves a game for the menu, paced (InterstitialPacing:
// after every third finished game at most, never within three minutes of the last). One lives
// for the whole run: the first scene's keeps itself across loads, and a later scene's copy
// removes itself. A new ad is requested only when a BannerAdManager has the ads service ready
// (each time one starts), never after an ad closes.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "shell/InterstitialPacing.h"

#include <memory>
#include <string>

namespace platform {
class FullScreenAd;
}

class IntestitialAd : public platform::Component {
public:
    static inline platform::Ref<IntestitialAd> instance;

    std::shared_ptr<platform::FullScreenAd> _interstitialAd;
    std::string _IntestialadUnitId;
    // From the moment the ad is shown until 3 s after its last event.
    bool interstialAdClose = false;

    static constexpr float kClosingSeconds = 3;

    IntestitialAd() = default;
    IntestitialAd(const IntestitialAd&) = delete;

    void Awake() override;
    void LoadLoadInterstitialAd();
    void ShowInterstitialAd();
    // A game of the run has come to its end.
    void GameFinished() { pacing_.GameFinished(); }
    // On the way back from a game to the menu: the ad, when the pacing says it is due.
    void LeavingGame();

    // The object a scene holds: this component, for the interstitial ad unit of the settings.
    static IntestitialAd& Create();

private:
    void AdEvent(bool last);
    platform::Routine ClearClosing();

    platform::RoutineHandle closingRoutine_;
    InterstitialPacing pacing_;
};
