// The clock texts: minutes and seconds, and the tenths shown small below the threshold.
#include "game/Clock.h"
#include "game/ClockText.h"

#include <gtest/gtest.h>

namespace {

// 599.99 is cut to 599, nine minutes and 59 seconds. Times below zero show as zero, and minutes
// run past 99 without hours.
TEST(ClockTextTest, MinutesAndSecondsCutTowardZero) {
    EXPECT_EQ(ClockText::MinutesSeconds(600), "10:00");
    EXPECT_EQ(ClockText::MinutesSeconds(599.99f), "09:59");
    EXPECT_EQ(ClockText::MinutesSeconds(65.4f), "01:05");
    EXPECT_EQ(ClockText::MinutesSeconds(0.5f), "00:00");
    EXPECT_EQ(ClockText::MinutesSeconds(-3), "00:00");
    EXPECT_EQ(ClockText::MinutesSeconds(6000), "100:00");
}

// The second argument is the type size, and the tenths take three quarters of it: 40 gives 30, 36
// gives 27. Exactly 10 seconds already shows tenths, 10.5 does not.
TEST(ClockTest, TenthsInSmallerTypeAtOrBelowTheThreshold) {
    const Clock clock;
    EXPECT_EQ(clock.Text(65.4f, 40), "01:05");
    EXPECT_EQ(clock.Text(10.5f, 40), "00:10");
    EXPECT_EQ(clock.Text(8.76f, 40), "00:08<size=30>.7</size>");
    EXPECT_EQ(clock.Text(10, 36), "00:10<size=27>.0</size>");
}

}  // namespace
