// How long each side may think: the time on each clock at the start and an increment added to
// a side's clock after each of its moves (Fischer's), or no clock at all.
#pragma once

struct TimeControl {
    int baseSeconds = 0;  // 0: the game has no clock
    int incrementSeconds = 0;

    bool timed() const { return baseSeconds > 0; }

    static constexpr TimeControl Untimed() { return {}; }
    static constexpr TimeControl Minutes(int minutes, int incrementSeconds = 0) {
        return {minutes * 60, incrementSeconds};
    }
    // The menu's clock: ten minutes a side.
    static constexpr TimeControl TenMinutes() { return Minutes(10); }

    friend constexpr bool operator==(const TimeControl&, const TimeControl&) = default;
};
