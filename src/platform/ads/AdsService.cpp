// The run's one ads service, and the names of the app's states.
#include "platform/ads/AdsService.h"

namespace platform {

namespace {
std::shared_ptr<AdsService>& Installed() {
    static std::shared_ptr<AdsService> service;
    return service;
}
}  // namespace

const char* NameOf(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

AdsService* AdsService::Current() { return Installed().get(); }

void AdsService::Install(std::shared_ptr<AdsService> service) { Installed() = std::move(service); }

}  // namespace platform
