// The services the app shell installs for the run, before the first scene: the house ads
// service (the app's own promotions in every ad format), the HUD's way to the ads and its way to
// share a game.
#pragma once

namespace shell {

void InstallShellServices();

}  // namespace shell
