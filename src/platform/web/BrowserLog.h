// The developer log in the browser. A line written on a worker (the computer's search) would
// be handed to the page's thread and wait there, one line at a time, for as long as a frame
// takes; so every line is kept in memory instead, whichever thread writes it, and the page's
// thread prints them after each frame, in order and unchanged.
#pragma once

namespace platform::web {

class BrowserLog {
public:
    // Makes the log's sink this one (the lines of the chess library's log included, when they
    // are routed to the platform's log).
    static void Install();
    // Prints what was written since the last call; on the page's thread only.
    static void Flush();
};

}  // namespace platform::web
