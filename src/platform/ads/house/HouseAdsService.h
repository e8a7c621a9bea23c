// The house ads service: serves the app's own promotions in every format, with nothing from
// outside. Each ad says "Ad" and what it is; loads answer after a short delay, as a network's
// would; a format can be made to fail on demand (tests, and trying the app's failure paths).
// It draws on a canvas of its own above the app's (the overlay), kept across scene loads, and
// runs on the main thread only.
#pragma once

#include "platform/ads/AdsService.h"
#include "platform/ads/house/HousePromotion.h"
#include "platform/object/Ref.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace platform {

class HouseAdsOverlay;
class Transform;

class HouseAdsService : public AdsService, public std::enable_shared_from_this<HouseAdsService> {
public:
    struct Settings {
        float initializeSeconds = 0.3f;
        float loadSeconds = 1.0f;                // from a request to its ad, any format
        float interstitialCloseSeconds = 3;      // before an interstitial can be closed
        float rewardedSeconds = 5;               // watched before the reward
        std::vector<HousePromotion> promotions;  // served in turn; at least one
        // The line at the foot of a full-screen ad that says whose ad it is.
        std::string disclosure = "A house ad: the app showing its own features. Nothing about you is collected.";
    };

    explicit HouseAdsService(Settings settings);

    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unitId, FullScreenLoaded done) override;
    void LoadNative(const std::string& unitId, NativeLoaded done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdPosition position) override;

    // Loads of `format` fail with "no fill" while set.
    void SetFailing(AdFormat format, bool failing);
    bool isFailing(AdFormat format) const { return failing_.count(format) > 0; }
    const Settings& settings() const { return settings_; }

    // What its ads use.
    // Runs `call` once `seconds` of game time have passed, never in the frame that asked.
    void After(float seconds, std::function<void()> call);
    // The overlay's root, made in the running application when there is none.
    Transform& OverlayRoot();
    // The promotions in turn.
    const HousePromotion& NextPromotion();
    // A full-screen ad is covering the app.
    bool fullScreenShowing() const { return fullScreenShowing_; }
    void SetFullScreenShowing(bool showing) { fullScreenShowing_ = showing; }

    // From the overlay, once a frame and when the app pauses or resumes.
    void Tick();
    void AppPaused(bool paused);

private:
    struct Call {
        double due;
        long askedInFrame;
        std::function<void()> call;
    };

    Settings settings_;
    std::set<AdFormat> failing_;
    std::vector<Call> calls_;
    Ref<HouseAdsOverlay> overlay_;
    std::size_t nextPromotion_ = 0;
    bool initialized_ = false;
    bool fullScreenShowing_ = false;
};

}  // namespace platform
