// The strip is made when an ad has loaded and goes with Destroy (or with the banner).
#include "platform/ads/house/HouseBannerView.h"

#include "platform/Application.h"
#include "platform/ads/house/HouseAdArt.h"
#include "platform/ads/house/HouseAdsService.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace platform {

namespace {
// Shows one promotion at a time as a strip on the service's overlay. LoadAd queues a request, and
// its answer either reports failure or has Place swap in a new strip before the loaded event. Show
// and Hide only switch the strip's visibility, while Destroy ends the banner for good.
constexpr int kNoFill = 3;
}

HouseBannerView::HouseBannerView(std::weak_ptr<HouseAdsService> service, std::string unitId, AdPosition position)
    : service_(std::move(service)), unitId_(std::move(unitId)), position_(position) {}

HouseBannerView::~HouseBannerView() { RemoveStrip(); }

void HouseBannerView::LoadAd() {
    auto house = service_.lock();
    if (!house || destroyed_) return;
    // A weak pointer, so a pending load does not keep alive a banner the app has let go.
    std::weak_ptr<HouseBannerView> self = weak_from_this();
    house->After(house->settings().loadSeconds, [self] {
        auto banner = self.lock();
        if (!banner || banner->destroyed_) return;
        auto service = banner->service_.lock();
        if (!service) return;
        if (service->isFailing(AdFormat::Banner)) {
            // A failed reload leaves the earlier strip in place.
            banner->OnBannerAdLoadFailed.Invoke({kNoFill, "no banner ad to serve (failing on demand)"});
            return;
        }
        banner->Place(service->NextPromotion());
        banner->OnBannerAdLoaded.Invoke();
        // A banner loaded while hidden records no impression, and a later Show does not raise one.
        if (banner->isVisible()) banner->events.OnAdImpressionRecorded.Invoke();
    });
}

// Needs a living service, which LoadAd's callback holds locked during the call. The promotion is
// copied because the click handler reads its link later.
void HouseBannerView::Place(const HousePromotion& promotion) {
    RemoveStrip();
    auto house = service_.lock();
    promotion_ = promotion;
    Button& button = HouseAdArt::Banner(house->OverlayRoot(), promotion_, position_);
    strip_ = &button.gameObject();
    // Under any full-screen ad on the overlay, one already up or one to come: nothing is
    // drawn over a full-screen ad.
    strip_->transform().SetAsFirstSibling();
    strip_->SetActive(!hidden_);
    std::weak_ptr<HouseBannerView> self = weak_from_this();
    button.onClick.Add([self] {
        auto banner = self.lock();
        if (!banner || banner->destroyed_) return;
        if (!banner->promotion_.link.empty()) Application::OpenURL(banner->promotion_.link);
        banner->events.OnAdClicked.Invoke();
    });
}

// Before a load there is no strip, so only the wish is stored; Place applies it to the next one.
void HouseBannerView::Show() {
    hidden_ = false;
    if (strip_) strip_->SetActive(true);
}

void HouseBannerView::Hide() {
    hidden_ = true;
    if (strip_) strip_->SetActive(false);
}

void HouseBannerView::Destroy() {
    destroyed_ = true;
    RemoveStrip();
}

bool HouseBannerView::isVisible() const { return strip_ && strip_->activeSelf(); }

void HouseBannerView::RemoveStrip() {
    if (strip_) GameObject::DestroyImmediate(*strip_);
    // Emptied so that isLoaded turns false and a second removal does nothing.
    strip_.Reset();
}

}  // namespace platform
