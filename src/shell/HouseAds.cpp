// What the house ads say, in the game's own words and pictures (its chess glyphs).
#include "shell/HouseAds.h"

#include "platform/ads/house/HouseAdsService.h"
#include "shell/AppSettings.h"

// Supplies the game's promotions and puts them into service. Install completes the settings before
// moving them into a new service, makes that service the current one and returns a shared pointer
// to the same object. Only the store page promotion carries a link; the others leave that field
// empty.
std::vector<platform::HousePromotion> HouseAds::Promotions() {
    using platform::Color;
    return {
        {"Play on a 3D board", "Orbit and zoom round a carved board. Choose 3D in the menu.", "Got it", "", "\u265E",
         Color::FromBytes(36, 62, 58)},
        {"Ten minutes a side", "Play against the clock, as at the club. Pick 10 minutes in the menu.", "Got it", "",
         "\u265B", Color::FromBytes(58, 44, 32)},
        {"Enjoying Quillmate?", "A few words on the store page help other players find it.", "Rate it",
         AppSettings::StorePageLink(), "\u2654", Color::FromBytes(30, 46, 70)},
        {"Beat the computer", "Our own engine thinks while you do. Pick the computer as your opponent.", "Got it", "",
         "\u265C", Color::FromBytes(56, 36, 52)},
    };
}

std::shared_ptr<platform::HouseAdsService> HouseAds::Install() {
    platform::HouseAdsService::Settings settings;
    settings.promotions = Promotions();
    settings.disclosure = "A house ad: Quillmate showing its own features. Nothing about you is collected or sent.";
    auto service = std::make_shared<platform::HouseAdsService>(std::move(settings));
    // Must run before the ad managers start: BannerAdManager::Start returns early when there is no
    // current service and does not try again.
    platform::AdsService::Install(service);
    return service;
}
