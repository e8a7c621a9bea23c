// The panel is shown only with an ad in it, and only while ads are on.
#include "shell/NativeAds.h"

#include "choices/Globals.h"
#include "platform/Log.h"
#include "platform/ads/AdsService.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/BannerAdManager.h"

void NativeAds::Start() {
    if (nativeAdObj) nativeAdObj->SetActive(false);
    platform::AdsService* service = platform::AdsService::Current();
    if (!service) return;
    platform::Ref<NativeAds> self(this);
    service->Initialize([self] {
        platform::AdsService* ready = platform::AdsService::Current();
        if (!self || !ready) return;
        ready->LoadNative(
            self->NativeAdUnitId, [self](std::shared_ptr<platform::NativeAd> ad, const platform::AdError* error) {
                if (!self) return;
                if (error || !ad) {
                    platform::Log("Native ad failed to load: " + (error ? error->message : std::string("no ad")));
                    return;
                }
                self->Loaded(std::move(ad));
            });
    });
}

void NativeAds::Loaded(std::shared_ptr<platform::NativeAd> ad) {
    if (!Globals::ads) return;
    platform::Log("Native ad loaded.");
    nativeAd = std::move(ad);
    if (AdIconTexture) {
        AdIconTexture->sprite = platform::Sprite::Create(nativeAd->GetIconTexture());
        if (!nativeAd->RegisterIconImageGameObject(AdIconTexture->gameObject()))
            platform::Log("error registering icon");
    }
    if (headline) headline->text = nativeAd->GetHeadlineText();
    if (nativeAdObj) nativeAdObj->SetActive(true);
}

// The claim turns every ad off, this one too.
void NativeAds::Update() {
    if (Globals::ads || !nativeAd) return;
    nativeAd->Destroy();
    nativeAd.reset();
    if (nativeAdObj) nativeAdObj->SetActive(false);
}

// Back from the background: the app-open ad, unless the app is coming back from a full-screen
// ad that has just closed (the banner manager's rule, so the two never disagree).
void NativeAds::OnApplicationPause(bool pausedNow) {
    paused = pausedNow;
    platform::Log(std::string("Paused::") + (paused ? "True" : "False"));
    if (!paused && BannerAdManager::instance && !BannerAdManager::instance->FullScreenAdJustClosed())
        BannerAdManager::instance->ShowAppOpenAd();
}

void NativeAds::OnGUI() {
    if (paused) platform::Gui::Label({100, 100, 50, 30}, "Game paused");
}
