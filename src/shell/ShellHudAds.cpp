// Each call finds the managers of the moment: the scene's banner manager, the run's
// interstitial; without them the HUD's calls do nothing.
#include "shell/ShellHudAds.h"

#include "shell/BannerAdManager.h"
#include "shell/IntestitialAd.h"

namespace shell {

void ShellHudAds::LoadBanner() {
    if (BannerAdManager::instance) BannerAdManager::instance->LoadBannerAd();
}

void ShellHudAds::DestroyBanner() {
    if (BannerAdManager::instance) BannerAdManager::instance->DestroyAd();
}

void ShellHudAds::ShowInterstitial() {
    if (IntestitialAd::instance) IntestitialAd::instance->LeavingGame();
}

void ShellHudAds::GameFinished() {
    if (IntestitialAd::instance) IntestitialAd::instance->GameFinished();
}

}  // namespace shell
