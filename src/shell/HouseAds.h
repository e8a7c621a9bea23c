// Quillmate's own promotions, which the house ads service serves in every ad format, and the
// service installed for the run.
#pragma once

#include "platform/ads/house/HousePromotion.h"

#include <memory>
#include <vector>

namespace platform {
class HouseAdsService;
}

class HouseAds {
public:
    // Features of the game and a word for the store page: our own content only.
    static std::vector<platform::HousePromotion> Promotions();
    // Installs a house ads service with these promotions as the run's ads service.
    static std::shared_ptr<platform::HouseAdsService> Install();
};
