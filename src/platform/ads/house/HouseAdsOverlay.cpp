// The overlay object: a canvas at the top of the order, kept for the run.
#include "platform/ads/house/HouseAdsOverlay.h"

#include "platform/Screen.h"
#include "platform/ads/house/HouseAdsService.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBuilder.h"

namespace platform {

// Builds the canvas object that carries the house ads across scene loads and ties it to the
// service. Each frame it refits the canvas to the screen, then ticks the service; pauses are
// passed on too. The service is held weakly, so the overlay does not keep it alive.
HouseAdsOverlay& HouseAdsOverlay::Create(std::weak_ptr<HouseAdsService> service) {
    Canvas& canvas = UiBuilder::CreateCanvas("HouseAds", kSortingOrder);
    GameObject::DontDestroyOnLoad(canvas.gameObject());
    HouseAdsOverlay& overlay = canvas.gameObject().AddComponent<HouseAdsOverlay>();
    overlay.service = std::move(service);
    overlay.FitOrientation();
    return overlay;
}

void HouseAdsOverlay::Update() {
    FitOrientation();
    // The lock also holds the service while its queued calls run, even if one of them drops the
    // last other owner.
    if (auto house = service.lock()) house->Tick();
}

void HouseAdsOverlay::OnApplicationPause(bool paused) {
    if (auto house = service.lock()) house->AppPaused(paused);
}

void HouseAdsOverlay::FitOrientation() {
    // A square screen takes the landscape size, since the height must exceed the width for the
    // upright one.
    if (auto* canvas = GetComponent<Canvas>())
        canvas->referenceResolution = Screen::height() > Screen::width() ? Vector2{1080, 1920} : Vector2{1920, 1080};
}

}  // namespace platform
