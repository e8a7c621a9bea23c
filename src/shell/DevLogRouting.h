// Sends the chess library's developer log into the platform's log, so the game has one log
// (and tests capture both through one sink).
#pragma once

namespace shell {

void RouteDevLogToPlatformLog();

}  // namespace shell
