// A house banner: a strip along the bottom (or top) edge with one promotion, tappable as a
// whole. Each LoadAd brings the next promotion.
#pragma once

#include "platform/ads/BannerView.h"
#include "platform/ads/house/HousePromotion.h"
#include "platform/object/Ref.h"

#include <memory>

namespace platform {

class GameObject;
class HouseAdsService;

class HouseBannerView : public BannerView, public std::enable_shared_from_this<HouseBannerView> {
public:
    HouseBannerView(std::weak_ptr<HouseAdsService> service, std::string unitId, AdPosition position);
    ~HouseBannerView() override;

    const std::string& unitId() const override { return unitId_; }
    AdPosition position() const override { return position_; }
    void LoadAd() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool isLoaded() const override { return static_cast<bool>(strip_); }
    bool isVisible() const override;

    // The strip on screen, or none.
    GameObject* strip() const { return strip_.get(); }

private:
    void Place(const HousePromotion& promotion);
    void RemoveStrip();

    std::weak_ptr<HouseAdsService> service_;
    std::string unitId_;
    AdPosition position_;
    HousePromotion promotion_;
    Ref<GameObject> strip_;
    bool hidden_ = false;
    bool destroyed_ = false;
};

}  // namespace platform
