// The interstitial's life: kept for the run, loaded on request, shown on the way to the menu.
#include "app/IntestitialAd.h"

#include "app/AppSettings.h"
#include "app/Globals.h"

#include "platform/Log.h"
#include "platform/ads/AdsService.h"
#include "platform/object/GameObject.h"

// While `instance` holds an earlier copy, a later one destroys its own object and returns without
// touching `instance`, so the ad and the flag stay with the copy that outlives scene changes.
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
    // The held ad goes before the new request, so until the callback stores another, or if the
    // load fails, ShowInterstitialAd finds none and only logs.
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    platform::Log("Loading the interstitial ad.");
    // The callbacks hold this Ref and test it before use, because the component may be gone by the
    // time the service answers or an ad event arrives.
    platform::Ref<IntestitialAd> self(this);
    service->Load(platform::AdFormat::Interstitial, _IntestialadUnitId,
                  [self](std::shared_ptr<platform::FullScreenAd> ad, const platform::AdError* error) {
                      if (!self) return;
                      // A missing ad counts as a failure even without an error, so `error` may be
                      // null here and is tested again before its text is read.
                      if (error || !ad) {
                          platform::LogError("interstitial ad failed to load an ad with error : " +
                                             (error ? error->ToString() : std::string("no ad")));
                          return;
                      }
                      platform::Log("Interstitial ad loaded with response : " + ad->responseInfo());
                      self->_interstitialAd = ad;
                      auto after = [self](const char* line, bool last) {
                          platform::Log(line);
                          if (self) self->AdEvent(last);
                      };
                      auto& events = ad->events;
                      events.OnAdPaid.Add([self](const platform::AdValue& value) {
                          platform::Log("Interstitial ad paid " + std::to_string(value.valueMicros) + " " +
                                        value.currencyCode + ".");
                          if (self) self->AdEvent(false);
                      });
                      events.OnAdImpressionRecorded.Add([after] { after("Interstitial ad recorded an impression.", false); });
                      events.OnAdClicked.Add([after] { after("Interstitial ad was clicked.", false); });
                      events.OnAdFullScreenContentOpened.Add(
                          [after] { after("Interstitial ad full screen content opened.", false); });
                      events.OnAdFullScreenContentClosed.Add(
                          [after] { after("Interstitial ad full screen content closed.", true); });
                      // A failure to open ends the showing just as a close does; passing true
                      // starts the countdown that lowers the flag ShowInterstitialAd raised.
                      events.OnAdFullScreenContentFailed.Add([self](const platform::AdError& failure) {
                          platform::LogError("Interstitial ad failed to open full screen content with error : " +
                                             failure.ToString());
                          if (self) self->AdEvent(true);
                      });
                  });
}

void IntestitialAd::ShowInterstitialAd() {
    if (!Globals::ads) return;
    if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
        platform::LogError("Interstitial ad is not ready yet.");
        return;
    }
    platform::Log("Showing interstitial ad.");
    // Raised before Show, so the flag is already up when the first ad event arrives.
    interstialAdClose = true;
    _interstitialAd->Show();
}

// The flag stays up while the ad is on screen and falls 3 s after its last event: its close or
// its failure to open, or one that came after them.
void IntestitialAd::AdEvent(bool last) {
    interstialAdClose = true;
    // Read before the handle is cleared below: a running countdown means the last event has
    // already come, so a late one restarts the wait. With a close at 10 s and a paid event at 11
    // s, the flag falls at 14 s, not 13 s. A click while no countdown runs starts none.
    const bool counting = last || static_cast<bool>(closingRoutine_);
    StopRoutine(closingRoutine_);
    closingRoutine_ = {};
    if (counting) closingRoutine_ = StartRoutine(ClearClosing());
}

platform::Routine IntestitialAd::ClearClosing() {
    co_await platform::WaitForSeconds{kClosingSeconds};
    interstialAdClose = false;
    // Emptied so that a later AdEvent(false) does not take this finished routine for a running
    // countdown.
    closingRoutine_ = {};
}

IntestitialAd& IntestitialAd::Create() {
    platform::GameObject& object = platform::GameObject::Create("IntestitialAd");
    IntestitialAd& ad = object.AddComponent<IntestitialAd>();
    // Set before the component is handed back, since LoadLoadInterstitialAd passes this ID to the
    // service.
    ad._IntestialadUnitId = AppSettings::interstitialAdUnitId;
    return ad;
}
