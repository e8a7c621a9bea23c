// How every full-screen format (app-open, rewarded, interstitial) is requested and heard: the
// answer logged ("Rewarded ad loaded with response : ..." or the format's failure line), and
// the ad's six callbacks logged the same way for each ("Rewarded ad was clicked.", ...), with
// what the owner does after each, told whether it was the ad's last (its close or its failure
// to open).
#pragma once

#include "platform/ads/AdFormat.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class FullScreenAd;
}

struct FullScreenAdRequest {
    platform::AdFormat format;
    std::string unitId;
    std::string name;        // begins the lines of the answer and the callbacks: "App open ad"
    std::string failedLine;  // the error line a failed load begins with
};

class FullScreenAds {
public:
    // `keep` takes the loaded ad and says whether its owner is still there to hear it.
    static void Load(const FullScreenAdRequest& request,
                     std::function<bool(std::shared_ptr<platform::FullScreenAd>)> keep,
                     std::function<void(bool last)> after);
    static void Attach(platform::FullScreenAd& ad, const std::string& name, std::function<void(bool last)> after);
};
