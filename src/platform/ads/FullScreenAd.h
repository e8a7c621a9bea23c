// A loaded full-screen ad (interstitial, rewarded or app-open). It is shown once: after that,
// or after Destroy, it can no longer be shown, and the app loads another.
#pragma once

#include "platform/ads/AdEvents.h"
#include "platform/ads/AdFormat.h"

#include <functional>
#include <string>

namespace platform {

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual AdFormat format() const = 0;
    virtual const std::string& unitId() const = 0;
    // Where the ad came from, in a line for the log.
    virtual std::string responseInfo() const = 0;

    // Loaded, not shown yet, not destroyed.
    virtual bool CanShowAd() const = 0;
    // Covers the app until the player closes it (OnAdFullScreenContentOpened, then
    // OnAdFullScreenContentClosed; OnAdFullScreenContentFailed instead when it cannot be
    // shown). A rewarded ad calls `onReward` once it has been watched to its end.
    virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;
    // Lets the ad go. One on screen stays there, its callbacks still arriving, until closed.
    virtual void Destroy() = 0;

    AdEvents events;
};

}  // namespace platform
