// A banner: a strip of the screen that shows one ad after another while it lives.
#pragma once

#include "platform/ads/AdEvents.h"

#include <string>

namespace platform {

enum class AdPosition { Top, Bottom };

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual const std::string& unitId() const = 0;
    virtual AdPosition position() const = 0;

    // Requests an ad; the strip appears once it has loaded (unless hidden).
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the strip off the screen for good; nothing is called after this.
    virtual void Destroy() = 0;
    virtual bool isLoaded() const = 0;
    virtual bool isVisible() const = 0;

    Event<> OnBannerAdLoaded;
    Event<const AdError&> OnBannerAdLoadFailed;
    AdEvents events;
};

}  // namespace platform
