// Notifications: order of handlers, removal during a call, and removal racing a call on
// another thread.
#include "engine/Notification.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

TEST(Notification, HandlersRunInTheOrderAdded) {
    Notification<int> notification;
    EXPECT_FALSE(notification.HasHandlers());
    std::vector<int> calls;
    const auto first = notification.Add([&](int x) { calls.push_back(x); });
    notification.Add([&](int x) { calls.push_back(10 * x); });
    EXPECT_TRUE(notification.HasHandlers());
    notification.Invoke(2);
    // Only the first handler goes, so Invoke(3) adds 30 and no 3.
    notification.Remove(first);
    notification.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{2, 20, 30}));
}

TEST(Notification, AHandlerRemovedDuringACallIsSkipped) {
    Notification<> notification;
    int secondCalls = 0;
    // Declared ahead of both handlers because the first captures it by reference; its real value
    // arrives with the second Add, before Invoke runs.
    Notification<>::Token second = 0;
    notification.Add([&] { notification.Remove(second); });
    second = notification.Add([&] { secondCalls++; });
    notification.Invoke();
    EXPECT_EQ(secondCalls, 0);
    EXPECT_TRUE(notification.HasHandlers());
}

TEST(Notification, RemoveWaitsForARunningCallOnAnotherThread) {
    // A subscriber that frees its state right after unsubscribing must never be called after.
    Notification<> notification;
    for (int round = 0; round < 50; round++) {
        auto state = std::make_unique<std::atomic<int>>(0);
        // The handler holds a bare pointer, so it does not keep the counter alive; state alone
        // owns it.
        std::atomic<int>* counter = state.get();
        const auto token = notification.Add([counter] { counter->fetch_add(1); });
        std::atomic<bool> stop{false};
        std::thread caller([&] {
            while (!stop) notification.Invoke();
        });
        // Gives the caller thread time to be in the middle of Invoke when Remove is called.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        notification.Remove(token);
        // Freeing is sound only if Remove returned after any running handler ended. The caller is
        // still invoking here, since stop is set afterwards, so a late call would touch freed
        // memory.
        state.reset();
        stop = true;
        // The thread uses this round's stop by reference, so it must end before the round does.
        caller.join();
    }
    EXPECT_FALSE(notification.HasHandlers());
}
