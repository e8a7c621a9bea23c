// The cancellable delay: elapsing, cancelling early, and cancelling by destruction.
#include "engine/CancellableDelay.h"

#include <atomic>
#include <gtest/gtest.h>

using namespace std::chrono;

// Starts delays whose callback runs on another thread and is told true when the time has passed,
// false when cancelled. Results go through atomics, with -1 meaning not called yet.
TEST(CancellableDelay, RunsItsCallbackWhenTheTimeHasElapsed) {
    std::atomic<int> result{-1};
    const auto start = steady_clock::now();
    std::atomic<steady_clock::duration> waited{};
    CancellableDelay delay(milliseconds(30), [&](bool elapsed) {
        // Stored before result, because the loop below watches result and waited is read straight
        // after it.
        waited = steady_clock::now() - start;
        result = elapsed;
    });
    while (result == -1) std::this_thread::sleep_for(milliseconds(1));
    EXPECT_EQ(result, 1);
    EXPECT_GE(waited.load(), milliseconds(30));
}

TEST(CancellableDelay, CancellingEndsTheWaitAtOnce) {
    std::atomic<int> result{-1};
    CancellableDelay delay(hours(1), [&](bool elapsed) { result = elapsed; });
    EXPECT_FALSE(delay.IsCancelled());
    delay.Cancel();
    delay.Cancel();
    EXPECT_TRUE(delay.IsCancelled());
    while (result == -1) std::this_thread::sleep_for(milliseconds(1));
    EXPECT_EQ(result, 0);
}

TEST(CancellableDelay, DestructionWaitsForTheCallback) {
    std::atomic<bool> finished{false};
    {
        CancellableDelay delay(hours(1), [&](bool) {
            // The callback finishes late, so finished is true after the scope only if the
            // destructor cancels the hour and then waits.
            std::this_thread::sleep_for(milliseconds(20));
            finished = true;
        });
    }
    EXPECT_TRUE(finished);
}
