// What the game and the browser build share at start-up.
#include "ShellServices.h"

#include "ShellHudAds.h"
#include "app/HouseAds.h"

namespace app {

void InstallShellServices() {
    HouseAds::Install();
    static ShellHudAds hudAds;
    HudAds::installed = &hudAds;
}

}  // namespace app
