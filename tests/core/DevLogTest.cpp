// The developer log: a swappable sink, silence, and whole lines from many threads.
#include "core/DevLog.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each test swaps its own sink into the shared log, logs through it, and restores the previous one
// before its locals, which the sink captures by reference, go away.
TEST(DevLog, LinesReachTheInstalledSinkInOrder) {
    std::vector<std::pair<DevLog::Kind, std::string>> lines;
    DevLog::Sink previous =
        DevLog::SetSink([&](DevLog::Kind kind, const std::string& line) { lines.emplace_back(kind, line); });
    DevLog::Log("On Move");
    DevLog::LogError("Game Over");
    // Restored ahead of the assertions, because a failing ASSERT_EQ returns at once and would
    // leave a sink pointing at the dead vector.
    DevLog::Sink mine = DevLog::SetSink(previous);
    DevLog::Log("not captured");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(DevLog::Kind::Info, std::string("On Move")));
    EXPECT_EQ(lines[1], std::make_pair(DevLog::Kind::Error, std::string("Game Over")));
    EXPECT_TRUE(static_cast<bool>(mine));
}

TEST(DevLog, SilenceDropsEverything) {
    // An empty sink is the off state, so Enabled() turns false.
    DevLog::Sink previous = DevLog::SetSink(DevLog::Sink());
    EXPECT_FALSE(DevLog::Enabled());
    DevLog::Log("dropped");
    int calls = 0;
    DevLog::SetSink([&](DevLog::Kind, const std::string&) { calls++; });
    EXPECT_TRUE(DevLog::Enabled());
    DevLog::Silence();
    DevLog::Log("dropped too");
    EXPECT_EQ(calls, 0);
    DevLog::SetSink(previous);
}

TEST(DevLog, LinesFromManyThreadsArriveWhole) {
    std::vector<std::string> lines;
    // The push_back takes no lock, so this relies on DevLog running the sink for one line at a
    // time.
    DevLog::Sink previous = DevLog::SetSink([&](DevLog::Kind, const std::string& line) { lines.push_back(line); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; t++) {
        threads.emplace_back([t] {
            for (int i = 0; i < 500; i++) DevLog::Log("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    // All writers must finish before the sink is swapped and the vector read.
    for (auto& thread : threads) thread.join();
    DevLog::SetSink(previous);
    ASSERT_EQ(lines.size(), 8u * 500u);
    // rfind from position 0 can match only at the start, making this a prefix check.
    for (const auto& line : lines) EXPECT_EQ(line.rfind("thread ", 0), 0u);
}

}  // namespace
