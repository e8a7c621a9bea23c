// The time to think for each kind of limit: a move time, the side's clock with increment and
// moves to go, a clock given only for the other side, increments or moves to go alone, and
// none at all.
#include "engine/TimeManagement.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using std::chrono::milliseconds;

TEST(TimeManagement, BudgetForEachKindOfLimit) {
    struct Case {
        std::string what;
        SearchLimits limits;
        int colour;
        std::optional<milliseconds> budget;
    };
    const auto with = [](auto change) {
        SearchLimits limits;
        change(limits);
        return limits;
    };
    const Case cases[] = {
        {"nothing", SearchLimits(), 0, std::nullopt},
        {"a depth alone", with([](SearchLimits& l) { l.depth = 5; }), 0, std::nullopt},
        {"move time", with([](SearchLimits& l) { l.moveTime = milliseconds(700); }), 1, milliseconds(700)},
        {"move time before the clock",
         with([](SearchLimits& l) { l.moveTime = milliseconds(700), l.time[0] = milliseconds(60000); }), 0,
         milliseconds(700)},
        // 60000 / 30 + 3 / 4 x 1000
        {"own clock and increment",
         with([](SearchLimits& l) { l.time[0] = milliseconds(60000), l.increment[0] = milliseconds(1000); }), 0,
         milliseconds(2750)},
        {"black's clock for black",
         with([](SearchLimits& l) { l.time[0] = milliseconds(1000), l.time[1] = milliseconds(30000); }), 1,
         milliseconds(1000)},
        {"moves to go", with([](SearchLimits& l) { l.time[0] = milliseconds(10000), l.movesToGo = 4; }), 0,
         milliseconds(2500)},
        // At most four fifths of what is left.
        {"last move before the control", with([](SearchLimits& l) { l.time[0] = milliseconds(1000), l.movesToGo = 1; }),
         0, milliseconds(800)},
        {"flagged", with([](SearchLimits& l) { l.time[1] = milliseconds(-50); }), 1, milliseconds(0)},
        // The side to move is taken to have the other side's clock and increment.
        {"only the other side's clock", with([](SearchLimits& l) { l.time[0] = milliseconds(3000); }), 1,
         milliseconds(100)},
        {"only the other side's increment",
         with([](SearchLimits& l) { l.time[1] = milliseconds(3000), l.increment[0] = milliseconds(400); }), 1,
         milliseconds(400)},
        {"an increment alone", with([](SearchLimits& l) { l.increment[1] = milliseconds(400); }), 1, milliseconds(300)},
        {"moves to go alone", with([](SearchLimits& l) { l.movesToGo = 10; }), 0, TimeManagement::fallbackMoveTime},
        {"overhead kept back",
         with([](SearchLimits& l) { l.moveTime = milliseconds(100), l.moveOverhead = milliseconds(20); }), 0,
         milliseconds(80)},
        {"overhead beyond the time",
         with([](SearchLimits& l) { l.moveTime = milliseconds(5), l.moveOverhead = milliseconds(20); }), 0,
         milliseconds(0)},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeManagement::Budget(c.limits, c.colour), c.budget) << c.what;
}

// With flexible time a depth under way may run on to three budgets, at most a quarter of
// the clock, never less than the budget itself; a move time, or no clock of the side's own,
// has no such limit.
TEST(TimeManagement, FlexibleLimitForEachClock) {
    struct Case {
        std::string what;
        std::optional<milliseconds> own, other, moveTime;
        std::optional<milliseconds> limit;
    };
    const Case cases[] = {
        {"a minute", milliseconds(60000), milliseconds(60000), std::nullopt, milliseconds(3 * 2450)},
        {"four seconds: a quarter", milliseconds(4000), milliseconds(60000), std::nullopt, milliseconds(1000)},
        {"one second: the budget", milliseconds(1000), milliseconds(60000), std::nullopt, milliseconds(483)},
        {"a move time", milliseconds(60000), milliseconds(60000), milliseconds(500), std::nullopt},
        {"only the other side's clock", std::nullopt, milliseconds(60000), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SearchLimits limits;
        limits.time = {c.own, c.other};
        limits.increment = {milliseconds(600), milliseconds(600)};
        limits.moveTime = c.moveTime;
        EXPECT_EQ(TimeManagement::FlexibleLimit(limits, 0), c.limit) << c.what;
    }
}
