// Notifications: adding, removing, raising, and the locking kind across threads.
#include "platform/object/Event.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace platform::testing {
namespace {

// Checks notifications from three sides: delivery in the order of adding with removal by token or
// by owner, a handler changing the list it is being called from, and four threads adding, raising
// and removing on one shared event.
TEST(Event, HandlersRunInOrderAndGoByTokenOrByOwner) {
    Event<int> moveChosen;
    std::vector<std::string> calls;
    auto call = [](char who, int move) {
        std::string s(1, who);
        s += std::to_string(move);
        return s;
    };
    int owner = 0;
    auto first = moveChosen.Add([&](int m) { calls.push_back(call('a', m)); });
    moveChosen.Add([&](int m) { calls.push_back(call('b', m)); }, &owner);
    moveChosen.Add([&](int m) { calls.push_back(call('c', m)); }, &owner);
    moveChosen.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7"}));

    EXPECT_TRUE(moveChosen.RemoveOwner(&owner));
    EXPECT_EQ(moveChosen.Count(), 1u);
    EXPECT_TRUE(moveChosen.Remove(first));
    EXPECT_FALSE(moveChosen.Remove(first));
    EXPECT_TRUE(moveChosen.Empty());
    moveChosen.Invoke(8);  // nobody listens: nothing happens
    EXPECT_EQ(calls.size(), 3u);
}

TEST(Event, AHandlerMayUnsubscribeWhileTheEventIsRaised) {
    Event<> tick;
    int runs = 0;
    // Declared ahead of the handler, which captures it by reference: Add returns the token only
    // once the lambda exists.
    Event<>::Token self = 0;
    self = tick.Add([&] {
        ++runs;
        tick.Remove(self);
        tick.Add([&] { ++runs; });  // joins from the next raise
    });
    tick.Invoke();
    EXPECT_EQ(runs, 1);
    // The first raise left just the handler it added, so this one takes runs from 1 to 2.
    tick.Invoke();
    EXPECT_EQ(runs, 2);
}

TEST(LockedEvent, MayBeRaisedAndChangedFromSeveralThreadsAtOnce) {
    LockedEvent<int> found;
    std::atomic<int> total{0};
    found.Add([&](int n) { total.fetch_add(n, std::memory_order_relaxed); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                // Each thread removes the token it was given itself, so only the handler added
                // before the threads is left at the end.
                auto token = found.Add([](int) {});
                found.Invoke(1);
                found.Remove(token);
            }
        });
    for (auto& thread : threads) thread.join();
    // 4 threads x 1000 raises of 1; the joins make the relaxed additions visible to this load.
    EXPECT_EQ(total.load(), 4000);
    EXPECT_EQ(found.Count(), 1u);
}

}  // namespace
}  // namespace platform::testing
