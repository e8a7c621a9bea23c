// How long each side may think: the time on each clock at the start and an increment added to
// a side's clock after each of its moves (Fischer's), or no clock at all. Written as players
// write it, minutes and seconds: "3+2", "10+0".
#pragma once

#include <array>
#include <string>

struct TimeControl {
    // What a clock may be set to: up to three hours a side and a minute an increment.
    static constexpr int maxMinutes = 180;
    static constexpr int maxIncrementSeconds = 60;

    int baseSeconds = 0;  // 0: the game has no clock
    int incrementSeconds = 0;

    bool timed() const { return baseSeconds > 0; }

    static constexpr TimeControl Untimed() { return {}; }
    static constexpr TimeControl Minutes(int minutes, int incrementSeconds = 0) {
        return {minutes * 60, incrementSeconds};
    }
    // The clock a game gets when a clock is asked for without saying which: ten minutes a side.
    static constexpr TimeControl TenMinutes() { return Minutes(10); }

    // "3+2" (minutes, then seconds added a move) or "5" (no increment). Throws
    // std::invalid_argument naming what does not read, or a clock past the limits above.
    static TimeControl Parse(const std::string& text);
    // "3+2", "10+0"; "No clock" without one. Parse reads it back (a clock of whole minutes).
    std::string Name() const;

    friend constexpr bool operator==(const TimeControl&, const TimeControl&) = default;
};

// The controls the menu offers, from no clock to the slowest.
inline constexpr std::array<TimeControl, 7> kOfferedTimeControls{
    TimeControl::Untimed(),    TimeControl::Minutes(1),      TimeControl::Minutes(3, 2), TimeControl::Minutes(5),
    TimeControl::TenMinutes(), TimeControl::Minutes(15, 10), TimeControl::Minutes(30)};
