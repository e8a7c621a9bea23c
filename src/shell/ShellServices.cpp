// What the game and the browser build share at start-up.
#include "shell/ShellServices.h"

#include "shell/HouseAds.h"
#include "shell/ShellHudAds.h"
#include "shell/ShellHudSharing.h"

namespace shell {

void InstallShellServices() {
    HouseAds::Install();
    static ShellHudAds hudAds;
    HudAds::installed = &hudAds;
    static ShellHudSharing hudSharing;
    HudSharing::installed = &hudSharing;
}

}  // namespace shell
