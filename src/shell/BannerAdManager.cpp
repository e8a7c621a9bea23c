// Every request waits for Globals::ads; every answer arrives on the main thread and finds the
// manager through a Ref, so one that left with its scene hears nothing.
#include "shell/BannerAdManager.h"

#include "choices/GameScenes.h"
#include "choices/Globals.h"
#include "platform/Log.h"
#include "platform/ads/AdsService.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Label.h"
#include "shell/AppSettings.h"
#include "shell/FullScreenAds.h"
#include "shell/IntestitialAd.h"
#include "shell/StoredReward.h"
#include "shell/UiManager.h"

#include <sstream>

namespace {

using platform::Ref;

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

void Caption(const Ref<platform::Button>& button, const std::string& text) {
    if (!button) return;
    // The caption is the text of its first child.
    const auto& children = button->transform().children();
    if (children.empty()) return;
    if (auto* label = children.front()->gameObject().GetComponent<platform::Label>()) label->text = text;
}

}  // namespace

void BannerAdManager::Start() {
    instance = Ref<BannerAdManager>(this);
    if (Globals::rewardAdClaimed) ShowClaimed();
    platform::AdsService* service = platform::AdsService::Current();
    if (!service) return;
    Ref<BannerAdManager> self(this);
    service->Initialize([self] {
        if (!self) return;
        self->LoadAppOpenAd();
        if (IntestitialAd::instance) IntestitialAd::instance->LoadLoadInterstitialAd();
        if (self->showBannerOnStart) self->LoadBannerAd();
        self->LoadRewardedAd();
    });
    service->appStateChanged.Add(
        [self](platform::AppState state) {
            if (self) self->OnAppStateChanged(state);
        },
        this);
    subscribed_ = service;
}

void BannerAdManager::OnDestroy() {
    if (subscribed_ && subscribed_ == platform::AdsService::Current()) subscribed_->appStateChanged.RemoveOwner(this);
    subscribed_ = nullptr;
}

// ---- banner

void BannerAdManager::CreateBannerView() {
    platform::Log("Creating banner view");
    if (_bannerView) DestroyAd();
    _bannerView = platform::AdsService::Current()->CreateBanner(bannerAdId, platform::AdPosition::Bottom);
    _bannerView->OnBannerAdLoadFailed.Add([](const platform::AdError& error) {
        platform::LogError("Banner view failed to load an ad with error : " + error.ToString());
    });
}

void BannerAdManager::LoadBannerAd() {
    if (!Globals::ads || !platform::AdsService::Current()) return;
    platform::Log("Load Banner Ad");
    if (!_bannerView) CreateBannerView();
    platform::Log("Loading banner ad.");
    _bannerView->LoadAd();
}

void BannerAdManager::DestroyAd() {
    if (!_bannerView) {
        platform::LogError("Null Banner View");
        return;
    }
    platform::Log("Destroying banner ad.");
    _bannerView->Destroy();
    _bannerView.reset();
}

void BannerAdManager::hideBanner() {
    if (_bannerView) _bannerView->Hide();
}

void BannerAdManager::ShowBanner() {
    if (_bannerView && Globals::ads) _bannerView->Show();
}

// ---- app-open ad

void BannerAdManager::LoadAppOpenAd() {
    platform::AdsService* service = platform::AdsService::Current();
    if (!Globals::ads || !service) return;
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    platform::Log("Loading the app open ad.");
    Ref<BannerAdManager> self(this);
    FullScreenAds::Load(
        {platform::AdFormat::AppOpen, _appOpenAdUnitId, "App open ad",
         "app open ad failed to load an ad with error : "},
        [self](std::shared_ptr<platform::FullScreenAd> ad) {
            if (self) self->appOpenAd = std::move(ad);
            return static_cast<bool>(self);
        },
        [self](bool last) {
            if (last && self) self->LoadAppOpenAd();
        });
}

// An app-open ad loaded before the claim is not shown after it.
void BannerAdManager::ShowAppOpenAd() {
    if (!Globals::ads) return;
    if (!appOpenAd || !appOpenAd->CanShowAd()) {
        platform::LogError("App open ad is not ready yet.");
        return;
    }
    platform::Log("Showing app open ad.");
    appOpenAd->Show();
}

void BannerAdManager::OnAppStateChanged(platform::AppState state) {
    platform::Log(std::string("App State changed to : ") + platform::NameOf(state));
    if (state == platform::AppState::Foreground && gameObject().activeInHierarchy() && !InGame())
        StartRoutine(ShowAppOpenAdSoon());
}

// A player coming back to a game (or a puzzle) wants the board, not an ad over it (its clock may
// be running).
bool BannerAdManager::InGame() { return GameScenes::IsBoardScene(platform::SceneManager::GetActiveScene().name()); }

// Held back like the resume's own attempt: coming back from a full-screen ad that has just
// closed is not a return to the app that deserves another ad.
platform::Routine BannerAdManager::ShowAppOpenAdSoon() {
    co_await platform::WaitForSeconds{kForegroundDelay};
    if (!FullScreenAdJustClosed()) ShowAppOpenAd();
}

bool BannerAdManager::FullScreenAdJustClosed() const {
    return rewardAdClose || (IntestitialAd::instance && IntestitialAd::instance->interstialAdClose);
}

void BannerAdManager::OnApplicationPause(bool pausedNow) {
    paused = pausedNow;
    platform::Log(std::string("Paused::") + (paused ? "True" : "False"));
    if (!paused && !FullScreenAdJustClosed() && !InGame()) ShowAppOpenAd();
}

void BannerAdManager::OnGUI() {
    if (paused) platform::Gui::Label({100, 100, 50, 30}, "Game paused");
}

// ---- rewarded ads and the claim

void BannerAdManager::LoadRewardedAd() {
    platform::AdsService* service = platform::AdsService::Current();
    if (!Globals::ads || !service) return;
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
    platform::Log("Loading the rewarded ad.");
    Ref<BannerAdManager> self(this);
    FullScreenAds::Load(
        {platform::AdFormat::Rewarded, _rewardedAdId, "Rewarded ad", "Rewarded ad failed to load an ad with error : "},
        [self](std::shared_ptr<platform::FullScreenAd> ad) {
            if (self) self->_rewardedAd = std::move(ad);
            return static_cast<bool>(self);
        },
        [self](bool last) {
            if (!self) return;
            if (last) self->LoadRewardedAd();
            self->RewardedAdEvent(last);
        });
}

// The flag stays up while the ad is on screen (a rewarded ad runs longer than 3 s) and falls
// 3 s after its last event: its close or its failure to open, or one that came after them.
void BannerAdManager::RewardedAdEvent(bool last) {
    rewardAdClose = true;
    const bool counting = last || static_cast<bool>(rewardCloseRoutine_);
    StopRoutine(rewardCloseRoutine_);
    rewardCloseRoutine_ = {};
    if (counting && gameObject().activeInHierarchy()) rewardCloseRoutine_ = StartRoutine(ClearRewardAdClose());
}

platform::Routine BannerAdManager::ClearRewardAdClose() {
    co_await platform::WaitForSeconds{kClosingSeconds};
    rewardAdClose = false;
    rewardCloseRoutine_ = {};
}

void BannerAdManager::ShowRewardedAd() {
    if (Globals::ads && _rewardedAd && _rewardedAd->CanShowAd()) {
        // Up while this ad is on screen: the countdown of an earlier ad's close ends here.
        rewardAdClose = true;
        StopRoutine(rewardCloseRoutine_);
        rewardCloseRoutine_ = {};
        Ref<BannerAdManager> self(this);
        _rewardedAd->Show([self](const platform::AdReward& reward) {
            if (self) self->OnRewardEarned(reward.type, reward.amount);
        });
        return;
    }
    if (UiManager::sinstance) UiManager::sinstance->ShowToast();
}

void BannerAdManager::OnRewardEarned(const std::string& type, double amount) {
    platform::Log("Rewarded ad rewarded the user. Type: " + type + ", amount: " + Number(amount) + ".");
    const int count = StoredReward::AddOne();
    if (UiManager::sinstance) UiManager::sinstance->ShowRewardCount(count, false);
    LoadRewardedAd();
}

void BannerAdManager::ClaimBtn() {
    Globals::ads = false;
    StoredReward::Write(0);
    Globals::rewardAdClaimed = true;
    ShowClaimed();
    DestroyAd();
}

// With ads off for the run there is nothing left to watch or to claim.
void BannerAdManager::ShowClaimed() {
    UiManager* menu = UiManager::sinstance.get();
    if (!menu) return;
    if (menu->claimBtn) menu->claimBtn->interactable = false;
    Caption(menu->claimBtn, "CLAIMED");
    if (menu->rewardBtn) menu->rewardBtn->interactable = false;
}
