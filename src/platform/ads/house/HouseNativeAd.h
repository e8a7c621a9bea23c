// A house native ad: a promotion's icon and headline for the app to lay out.
#pragma once

#include "platform/ads/NativeAd.h"
#include "platform/ads/house/HousePromotion.h"

#include <memory>

namespace platform {

// Keeps a copy of one promotion and its ready-made icon, so the texture and headline can be read
// without the service. The service is needed just to delay the impression after the icon object is
// registered.
class HouseAdsService;

class HouseNativeAd : public NativeAd, public std::enable_shared_from_this<HouseNativeAd> {
public:
    static constexpr int kIconPixels = 128;

    HouseNativeAd(std::weak_ptr<HouseAdsService> service, std::string unitId, HousePromotion promotion);

    const std::string& unitId() const override { return unitId_; }
    std::string responseInfo() const override;
    std::shared_ptr<Texture> GetIconTexture() const override { return icon_; }
    std::string GetHeadlineText() const override { return promotion_.headline; }
    bool RegisterIconImageGameObject(GameObject& icon) override;
    void Destroy() override { destroyed_ = true; }

private:
    std::weak_ptr<HouseAdsService> service_;
    std::string unitId_;
    HousePromotion promotion_;
    // Must stay declared after promotion_: members are initialised in this order, and the
    // constructor draws the icon from promotion_.
    std::shared_ptr<Texture> icon_;
    bool destroyed_ = false;
};

}  // namespace platform
