// A house interstitial, rewarded or app-open ad: one promotion over the whole screen. An
// interstitial can be closed after a few seconds, a rewarded ad counts down, rewards, and can
// then be closed, an app-open card can be closed at once.
#pragma once

#include "platform/ads/FullScreenAd.h"
#include "platform/ads/house/HousePromotion.h"
#include "platform/object/Ref.h"

#include <memory>

namespace platform {

class GameObject;
class HouseAdsService;

class HouseFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
public:
    HouseFullScreenAd(std::weak_ptr<HouseAdsService> service, AdFormat format, std::string unitId,
                      HousePromotion promotion);

    AdFormat format() const override { return format_; }
    const std::string& unitId() const override { return unitId_; }
    std::string responseInfo() const override;
    bool CanShowAd() const override { return state_ == State::Ready; }
    void Show(std::function<void(const AdReward&)> onReward = {}) override;
    void Destroy() override;

    const HousePromotion& promotion() const { return promotion_; }
    // The screen while it is shown.
    GameObject* screen() const { return screen_.get(); }

private:
    enum class State { Ready, Showing, Done };

    void Fail(const AdError& error);
    void Closed();
    void Clicked();

    std::weak_ptr<HouseAdsService> service_;
    AdFormat format_;
    std::string unitId_;
    HousePromotion promotion_;
    State state_ = State::Ready;
    Ref<GameObject> screen_;
};

}  // namespace platform
