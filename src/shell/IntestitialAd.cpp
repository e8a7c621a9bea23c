// The interstitial's life: kept for the run, loaded on request, shown on the way to the menu.
#include "shell/IntestitialAd.h"

#include "choices/Globals.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ads/AdsService.h"
#include "platform/object/GameObject.h"
#include "shell/AppSettings.h"
#include "shell/FullScreenAds.h"

void IntestitialAd::Awake() {
    if (instance && instance != this) {
        platform::GameObject::Destroy(gameObject());
        return;
    }
    instance = platform::Ref<IntestitialAd>(this);
    platform::GameObject::DontDestroyOnLoad(gameObject());
}

void IntestitialAd::LoadLoadInterstitialAd() {
    platform::AdsService* service = platform::AdsService::Current();
    if (!Globals::ads || !service) return;
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    platform::Log("Loading the interstitial ad.");
    platform::Ref<IntestitialAd> self(this);
    FullScreenAds::Load(
        {platform::AdFormat::Interstitial, _IntestialadUnitId, "Interstitial ad",
         "interstitial ad failed to load an ad with error : "},
        [self](std::shared_ptr<platform::FullScreenAd> ad) {
            if (self) self->_interstitialAd = std::move(ad);
            return static_cast<bool>(self);
        },
        [self](bool last) {
            if (self) self->AdEvent(last);
        });
}

void IntestitialAd::ShowInterstitialAd() {
    if (!Globals::ads) return;
    if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
        platform::LogError("Interstitial ad is not ready yet.");
        return;
    }
    platform::Log("Showing interstitial ad.");
    // Up while this ad is on screen: the countdown of an earlier ad's close ends here.
    interstialAdClose = true;
    StopRoutine(closingRoutine_);
    closingRoutine_ = {};
    _interstitialAd->Show();
}

void IntestitialAd::LeavingGame() {
    const double now = platform::Time::timeAsDouble();
    if (!Globals::ads || !pacing_.Due(now)) return;
    const bool ready = _interstitialAd && _interstitialAd->CanShowAd();
    ShowInterstitialAd();
    if (ready) pacing_.Shown(now);
}

// The flag stays up while the ad is on screen and falls 3 s after its last event: its close or
// its failure to open, or one that came after them.
void IntestitialAd::AdEvent(bool last) {
    interstialAdClose = true;
    const bool counting = last || static_cast<bool>(closingRoutine_);
    StopRoutine(closingRoutine_);
    closingRoutine_ = {};
    if (counting) closingRoutine_ = StartRoutine(ClearClosing());
}

platform::Routine IntestitialAd::ClearClosing() {
    co_await platform::WaitForSeconds{kClosingSeconds};
    interstialAdClose = false;
    closingRoutine_ = {};
}

IntestitialAd& IntestitialAd::Create() {
    platform::GameObject& object = platform::GameObject::Create("IntestitialAd");
    IntestitialAd& ad = object.AddComponent<IntestitialAd>();
    ad._IntestialadUnitId = AppSettings::interstitialAdUnitId;
    return ad;
}
