// Waiting in tests for something another thread or process does: checks `done` every few
// milliseconds until it holds or two seconds have passed.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace platform::testing {

inline bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace platform::testing
