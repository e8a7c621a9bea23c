// The log in the browser. A line written on a worker (the computer's search) would be handed to
// the page's thread and wait there, one line at a time, for as long as a frame takes; so lines
// wait in memory instead, whichever thread writes them, and the page's thread prints them after
// each frame, in order, each kind at the console's own level (errors as errors, warnings as
// warnings). Lines below the level asked for are dropped as they are written, and at most
// `kWaitingLines` wait between two frames (a flood is cut, and says how much was left out).
#pragma once

#include "platform/Log.h"

#include <cstddef>

namespace platform::web {

class BrowserLog {
public:
    static constexpr std::size_t kWaitingLines = 1000;

    // Makes the log's sink this one (the lines of the chess library's log included, when they
    // are routed to the platform's log); lines of a kind below `lowest` are dropped.
    static void Install(LogKind lowest);
    // Prints what was written since the last call; on the page's thread only.
    static void Flush();
};

}  // namespace platform::web
