// Frames paced by the steady clock; a frame that runs long (a search) is not made up for.
#include "tools/HeadlessFrameLoop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace Chess::Testing {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) { stopRequested = 1; }

}  // namespace

HeadlessFrameLoop::HeadlessFrameLoop(int framesPerSecond) : framesPerSecond(framesPerSecond) {}

bool HeadlessFrameLoop::Run(const std::function<bool()>& frame) const {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    const auto frameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    auto nextFrame = std::chrono::steady_clock::now();
    while (stopRequested == 0) {
        if (!frame()) {
            return true;
        }
        nextFrame = std::max(nextFrame + frameTime, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    return false;
}

}  // namespace Chess::Testing
