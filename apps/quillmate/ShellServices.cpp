// What the game and the browser build share at start-up.
#include "ShellServices.h"

#include "app/HouseAds.h"

namespace app {

void InstallShellServices() { HouseAds::Install(); }

}  // namespace app
