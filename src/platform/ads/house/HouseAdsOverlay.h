// The house ads' canvas, above every canvas of the app and kept across scene loads, an oriented
// canvas (1920x1080 reference units in landscape, 1080x1920 upright) for the ads' layouts. It
// gives its service the frame's tick and the app's pauses.
#pragma once

#include "platform/object/Component.h"

#include <memory>

namespace platform {

class Canvas;
class HouseAdsService;

class HouseAdsOverlay : public Component {
public:
    static constexpr int kSortingOrder = 1000;

    std::weak_ptr<HouseAdsService> service;

    // The object with the canvas and this component.
    static HouseAdsOverlay& Create(std::weak_ptr<HouseAdsService> service);

    void Update() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace platform
