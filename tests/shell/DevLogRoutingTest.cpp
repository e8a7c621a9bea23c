// The chess library's log reaches the platform log with its kind kept.
#include "core/DevLog.h"
#include "platform/Log.h"
#include "shell/DevLogRouting.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(DevLogRouting, LinesAndErrorsReachThePlatformLog) {
    platform::LogCapture log;
    RouteDevLogToPlatformLog();
    DevLog::Log("On Move");
    DevLog::LogError("Game Over");
    DevLog::SetSink(DevLog::StandardErrorSink());
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].kind, platform::LogKind::Info);
    EXPECT_EQ(log.Lines()[0].text, "On Move");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Game Over"});
}

}  // namespace
}  // namespace shell
