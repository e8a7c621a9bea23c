// The app shell's named settings, in one place: the store identity and links, the support
// address, and the ad units of the house ads service.
#pragma once

#include <string>

struct AppSettings {
    // The app's identifier in the store.
    static constexpr const char* storePackageId = "com.quillmate.chess";
    static constexpr const char* supportAddress = "support@quillmate.example";

    // The app's page in the store's app (RateUs).
    static std::string StoreAppLink() { return std::string("market://details?id=") + storePackageId; }
    // The app's store page on the web (the share text).
    static std::string StorePageLink() {
        return std::string("https://play.google.com/store/apps/details?id=") + storePackageId;
    }

    // Ad units: the house ads service serves each of them.
    static constexpr const char* bannerAdUnitId = "quillmate-house-banner";
    static constexpr const char* interstitialAdUnitId = "quillmate-house-interstitial";
    static constexpr const char* rewardedAdUnitId = "quillmate-house-rewarded";
    static constexpr const char* appOpenAdUnitId = "quillmate-house-app-open";
    static constexpr const char* nativeAdUnitId = "quillmate-house-native";

    // Rewarded ads to watch before the reward can be claimed.
    static constexpr int rewardedAdsToClaim = 5;
};
