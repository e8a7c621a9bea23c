// The overlay object: a canvas at the top of the order, kept for the run.
#include "platform/ads/house/HouseAdsOverlay.h"

#include "platform/ads/house/HouseAdsService.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/UiBuilder.h"

namespace platform {

// Creates the canvas that carries the ads and forwards its frames and pauses to the service.
// Without its Update the service's delayed calls would not run.
HouseAdsOverlay& HouseAdsOverlay::Create(std::weak_ptr<HouseAdsService> service) {
    Canvas& canvas = UiBuilder::CreateCanvas("HouseAds", kSortingOrder);
    GameObject::DontDestroyOnLoad(canvas.gameObject());
    canvas.gameObject().AddComponent<OrientedCanvas>();
    HouseAdsOverlay& overlay = canvas.gameObject().AddComponent<HouseAdsOverlay>();
    overlay.service = std::move(service);
    return overlay;
}

void HouseAdsOverlay::Update() {
    // Held weakly, so the overlay does not keep the service alive; the lock keeps it alive until
    // Tick returns, even if a call drops the last other owner.
    if (auto house = service.lock()) house->Tick();
}

void HouseAdsOverlay::OnApplicationPause(bool paused) {
    if (auto house = service.lock()) house->AppPaused(paused);
}

}  // namespace platform
