// The ads service the app asks for ads: one for the run, installed by main() (or a test).
// Loads are asynchronous; every callback (a load's result, an ad's events, the app's state)
// runs on the main thread, in a frame after the call that asked for it. A backend that
// reaches a network from other threads hands its results to the main thread before calling.
#pragma once

#include "platform/ads/AdFormat.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/NativeAd.h"
#include "platform/object/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AppState { Foreground, Background };
// "Foreground", "Background".
const char* NameOf(AppState state);

class AdsService {
public:
    // Exactly one of the two is set.
    using FullScreenLoaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const AdError* error)>;
    using NativeLoaded = std::function<void(std::shared_ptr<NativeAd> ad, const AdError* error)>;

    virtual ~AdsService() = default;

    // Gets the service ready; `done` runs once it is (also when it already was).
    virtual void Initialize(std::function<void()> done) = 0;
    // Requests an interstitial, rewarded or app-open ad for the ad unit.
    virtual void Load(AdFormat format, const std::string& unitId, FullScreenLoaded done) = 0;
    virtual void LoadNative(const std::string& unitId, NativeLoaded done) = 0;
    // A banner of the standard size for the ad unit; it requests nothing until LoadAd.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdPosition position) = 0;

    // The app went to the background or came back.
    Event<AppState> appStateChanged;

    // The installed service, or none (then the app shows no ads).
    static AdsService* Current();
    static void Install(std::shared_ptr<AdsService> service);
};

}  // namespace platform
