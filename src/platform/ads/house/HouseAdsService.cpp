// Requests answered after the settings' delays, from the promotions in turn.
#include "platform/ads/house/HouseAdsService.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ads/house/HouseAdsOverlay.h"
#include "platform/ads/house/HouseBannerView.h"
#include "platform/ads/house/HouseFullScreenAd.h"
#include "platform/ads/house/HouseNativeAd.h"
#include "platform/object/GameObject.h"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {
// Answers ad requests from a queue. After stores a call with its due time and makes sure the
// overlay exists; the overlay's Update then drives Tick, which runs what is due. Ads receive a
// weak pointer to the service, so it has to be owned by a shared_ptr before use.
constexpr int kNoFill = 3;
constexpr int kInvalidRequest = 1;

AdError NoFill(AdFormat format) {
    return {kNoFill, std::string("no ") + NameOf(format) + " ad to serve (failing on demand)"};
}
}  // namespace

HouseAdsService::HouseAdsService(Settings settings) : settings_(std::move(settings)) {
    // NextPromotion takes a remainder by the list's size, which an empty list would make a
    // division by zero.
    if (settings_.promotions.empty()) throw std::invalid_argument("the house ads service needs at least one promotion");
}

void HouseAdsService::Initialize(std::function<void()> done) {
    // Once initialized, a repeated request skips the delay but still goes through the queue, so
    // `done` never runs inside Initialize.
    const float wait = initialized_ ? 0 : settings_.initializeSeconds;
    After(wait, [this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

void HouseAdsService::Load(AdFormat format, const std::string& unitId, FullScreenLoaded done) {
    After(settings_.loadSeconds, [this, format, unitId, done = std::move(done)] {
        if (format == AdFormat::Banner || format == AdFormat::Native) {
            const AdError error{kInvalidRequest, std::string(NameOf(format)) + " ads are not full-screen ads"};
            done(nullptr, &error);
        } else if (isFailing(format)) {
            const AdError error = NoFill(format);
            done(nullptr, &error);
        } else {
            done(std::make_shared<HouseFullScreenAd>(weak_from_this(), format, unitId, NextPromotion()), nullptr);
        }
    });
}

void HouseAdsService::LoadNative(const std::string& unitId, NativeLoaded done) {
    After(settings_.loadSeconds, [this, unitId, done = std::move(done)] {
        if (isFailing(AdFormat::Native)) {
            const AdError error = NoFill(AdFormat::Native);
            done(nullptr, &error);
        } else {
            done(std::make_shared<HouseNativeAd>(weak_from_this(), unitId, NextPromotion()), nullptr);
        }
    });
}

std::shared_ptr<BannerView> HouseAdsService::CreateBanner(const std::string& unitId, AdPosition position) {
    return std::make_shared<HouseBannerView>(weak_from_this(), unitId, position);
}

void HouseAdsService::SetFailing(AdFormat format, bool failing) {
    if (failing) {
        failing_.insert(format);
    } else {
        failing_.erase(format);
    }
}

void HouseAdsService::After(float seconds, std::function<void()> call) {
    OverlayRoot();  // the overlay's frames run the calls
    // The frame number is kept because a delay of 0 is due at once: asked for in frame 10, it runs
    // in frame 11 at the earliest.
    calls_.push_back({Time::timeAsDouble() + seconds, Time::frameCount(), std::move(call)});
}

Transform& HouseAdsService::OverlayRoot() {
    if (!Application::HasCurrent()) throw std::logic_error("the house ads service runs inside an application");
    if (!overlay_) {
        overlay_ = &HouseAdsOverlay::Create(weak_from_this());
        fullScreenShowing_ = false;  // an overlay of an earlier application went with it
    }
    return overlay_->transform();
}

// One counter serves all formats: with three promotions the picks run 0, 1, 2, 0, whichever format
// asks. The reference points into the settings.
const HousePromotion& HouseAdsService::NextPromotion() {
    const HousePromotion& promotion = settings_.promotions[nextPromotion_ % settings_.promotions.size()];
    ++nextPromotion_;
    return promotion;
}

void HouseAdsService::Tick() {
    const double now = Time::timeAsDouble();
    const long frame = Time::frameCount();
    // Due calls are moved out before any is run, since a call may use After, and growing calls_
    // during the walk would invalidate the iterator. They run in the order asked, not by due time.
    std::vector<Call> due;
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (it->due <= now && it->askedInFrame < frame) {
            due.push_back(std::move(*it));
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
    for (Call& call : due) call.call();  // may ask for more; they wait for a later frame
}

void HouseAdsService::AppPaused(bool paused) {
    appStateChanged.Invoke(paused ? AppState::Background : AppState::Foreground);
}

}  // namespace platform
