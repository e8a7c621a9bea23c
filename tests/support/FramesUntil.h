// Runs frames of a file-watching test until what it waits for holds: the watcher's thread
// reports on its own time, so a test polls frame by frame, with a limit instead of a hang.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

// Calls `frame`, then `done`, pausing `pause` between frames; false once `limit` has passed.
inline bool FramesUntil(const std::function<void()>& frame, const std::function<bool()>& done,
                        std::chrono::milliseconds limit = std::chrono::seconds(5),
                        std::chrono::milliseconds pause = std::chrono::milliseconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        frame();
        if (done()) return true;
        std::this_thread::sleep_for(pause);
    }
    return false;
}

}  // namespace testing_support
