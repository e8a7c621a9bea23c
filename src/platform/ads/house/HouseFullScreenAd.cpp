// Shown on the service's overlay; every event is raised in a frame after what caused it.
#include "platform/ads/house/HouseFullScreenAd.h"

#include "platform/Application.h"
#include "platform/ads/house/HouseAdArt.h"
#include "platform/ads/house/HouseAdScreen.h"
#include "platform/ads/house/HouseAdsService.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace platform {

namespace {
constexpr int kAlreadyUsed = 4;
constexpr int kAnotherShowing = 5;
constexpr float kAppOpenWait = 0;  // an app-open card can be closed at once
}  // namespace

HouseFullScreenAd::HouseFullScreenAd(std::weak_ptr<HouseAdsService> service, AdFormat format, std::string unitId,
                                     HousePromotion promotion)
    : service_(std::move(service)), format_(format), unitId_(std::move(unitId)), promotion_(std::move(promotion)) {}

std::string HouseFullScreenAd::responseInfo() const {
    return std::string("house ") + NameOf(format_) + " ad \"" + promotion_.headline + "\" for unit " + unitId_;
}

void HouseFullScreenAd::Show(std::function<void(const AdReward&)> onReward) {
    auto house = service_.lock();
    if (!house) return;
    if (state_ != State::Ready) {
        Fail({kAlreadyUsed, "the ad was already shown or destroyed"});
        return;
    }
    if (house->fullScreenShowing()) {
        Fail({kAnotherShowing, "another full-screen ad is on screen"});
        return;
    }
    state_ = State::Showing;
    house->SetFullScreenShowing(true);
    Button* action = nullptr;
    HouseAdScreen& screen =
        HouseAdArt::FullScreen(house->OverlayRoot(), promotion_, format_, house->settings().disclosure, action);
    screen_ = &screen.gameObject();
    switch (format_) {
        case AdFormat::Interstitial: screen.waitSeconds = house->settings().interstitialCloseSeconds; break;
        case AdFormat::Rewarded: screen.waitSeconds = house->settings().rewardedSeconds; break;
        default: screen.waitSeconds = kAppOpenWait; break;
    }
    // The screen holds the ad while it is shown, so its callbacks arrive even when the app has
    // let it go (or destroyed it) in the meantime.
    std::shared_ptr<HouseFullScreenAd> self = shared_from_this();
    if (format_ == AdFormat::Rewarded && onReward) {
        screen.onWatched = [self, onReward] {
            if (auto service = self->service_.lock()) service->After(0, [onReward] { onReward({"reward", 1}); });
        };
    }
    screen.onClosed = [self] { self->Closed(); };
    action->onClick.Add([self] { self->Clicked(); });
    house->After(0, [self] {
        self->events.OnAdFullScreenContentOpened.Invoke();
        self->events.OnAdImpressionRecorded.Invoke();
    });
}

void HouseFullScreenAd::Destroy() {
    // One on screen finishes first: the player closes it, and its callbacks still arrive.
    if (state_ == State::Ready) state_ = State::Done;
}

void HouseFullScreenAd::Fail(const AdError& error) {
    auto house = service_.lock();
    if (!house) return;
    house->After(0, [self = shared_from_this(), error] { self->events.OnAdFullScreenContentFailed.Invoke(error); });
}

void HouseFullScreenAd::Closed() {
    state_ = State::Done;
    screen_.Reset();
    auto house = service_.lock();
    if (!house) return;
    house->SetFullScreenShowing(false);
    house->After(0, [self = shared_from_this()] { self->events.OnAdFullScreenContentClosed.Invoke(); });
}

// A promotion with a link opens it; one without is only acknowledged, and closes the ad once
// its wait is over (as its close button would).
void HouseFullScreenAd::Clicked() {
    auto house = service_.lock();
    if (!house) return;
    house->After(0, [self = shared_from_this()] { self->events.OnAdClicked.Invoke(); });
    if (!promotion_.link.empty()) {
        Application::OpenURL(promotion_.link);
    } else if (auto* screen = screen_ ? screen_->GetComponent<HouseAdScreen>() : nullptr;
               screen && screen->waitOver()) {
        screen->Close();
    }
}

}  // namespace platform
