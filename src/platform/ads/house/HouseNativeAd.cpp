// The icon is drawn once, when the ad loads.
#include "platform/ads/house/HouseNativeAd.h"

#include "platform/Application.h"
#include "platform/ads/house/HouseAdArt.h"
#include "platform/ads/house/HouseAdsService.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// Shows one promotion as a native ad and reports its clicks and its impression through the ad's
// events. The constructor draws the icon from promotion_, not from the parameter, which has been
// moved from by then, so the class must declare promotion_ before icon_. Registering an icon
// object hooks its button to the ad.
HouseNativeAd::HouseNativeAd(std::weak_ptr<HouseAdsService> service, std::string unitId, HousePromotion promotion)
    : service_(std::move(service)), unitId_(std::move(unitId)), promotion_(std::move(promotion)),
      icon_(HouseAdArt::Icon(promotion_, kIconPixels)) {}

std::string HouseNativeAd::responseInfo() const {
    return "house native ad \"" + promotion_.headline + "\" for unit " + unitId_;
}

bool HouseNativeAd::RegisterIconImageGameObject(GameObject& icon) {
    if (destroyed_ || !icon.GetComponent<RectTransform>()) return false;
    Button* button = icon.GetComponent<Button>();
    if (!button) button = &icon.AddComponent<Button>();
    // The callbacks hold the ad weakly, so a button that outlives the ad neither keeps it alive
    // nor reaches a dead one. This needs the ad to be owned by a shared_ptr.
    std::weak_ptr<HouseNativeAd> self = weak_from_this();
    button->onClick.Add([self] {
        auto ad = self.lock();
        if (!ad || ad->destroyed_) return;
        if (!ad->promotion_.link.empty()) Application::OpenURL(ad->promotion_.link);
        ad->events.OnAdClicked.Invoke();
    });
    // With the service gone no impression is recorded, yet registration still succeeds.
    if (auto house = service_.lock()) {
        house->After(0, [self] {
            if (auto ad = self.lock(); ad && !ad->destroyed_) ad->events.OnAdImpressionRecorded.Invoke();
        });
    }
    return true;
}

}  // namespace platform
