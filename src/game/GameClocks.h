// Both sides' clocks of a game: the time control, each side's time left and time used, the
// side whose clock runs, and the time of the turn under way (which a take-back gives back).
// The game controller runs it every fixed step and keeps it in the game's record; the HUD only
// shows it. Times are in seconds; sides are white (true) and black.
#pragma once

#include "choices/TimeControl.h"

#include <array>
#include <optional>

class GameClocks {
public:
    struct Side {
        double remaining = 0;
        double spent = 0;

        friend bool operator==(const Side&, const Side&) = default;
    };

    // A clock with less than this left is in its last seconds: it turns red, shows tenths, and
    // its player hears a warning as it gets there.
    static constexpr double lowTimeSeconds = 10;

    // Full clocks for the time control; without one, no clock ever runs.
    explicit GameClocks(TimeControl control = TimeControl::Untimed());

    const TimeControl& control() const { return control_; }
    bool timed() const { return control_.timed(); }
    const Side& side(bool white) const { return sides_[Index(white)]; }
    // The side whose turn the clocks follow; none until the first turn is given.
    std::optional<bool> turn() const { return turn_; }
    // Seconds the side's clock has run since the last move (or take-back).
    double turnTime(bool white) const { return turnTimes_[Index(white)]; }
    bool paused() const { return paused_; }
    bool stopped() const { return stopped_; }
    // A clock runs: a timed game with a side to follow, neither paused nor stopped.
    bool running() const { return timed() && turn_ && !paused_ && !stopped_; }

    // The clocks follow `white`'s turn from now on.
    void SetTurn(bool white) { turn_ = white; }
    void Pause(bool paused) { paused_ = paused; }
    // The game has ended: no clock runs again.
    void Stop() { stopped_ = true; }
    // Runs the clock of the side to move by `seconds`; returns that side when its time ran out
    // in this step (the clocks then stop at zero).
    std::optional<bool> Tick(double seconds);
    // `white` has moved: its increment goes on its clock and a new turn begins for both.
    void MoveMade(bool white);
    // A take-back cancelled the turn `white` was having: the time it took goes back on that
    // side's clock, and a new turn begins for both.
    void GiveBackTurn(bool white);
    // A move of `white`'s was taken back: the increment it earned comes off again.
    void TakeBackIncrement(bool white);
    // A move of `white`'s was taken back, with its clock showing what it did after that move:
    // the clock goes back to `remainingBefore` (what it showed when the move's turn began), and
    // the time it spent thinking on the move comes off its time used.
    void TakeBackMove(bool white, double remainingBefore);
    // The clocks as a record left them: time left and used per side, a new turn for both.
    void Set(const Side& white, const Side& black);

private:
    TimeControl control_;
    std::array<Side, 2> sides_;
    std::array<double, 2> turnTimes_{0, 0};
    std::optional<bool> turn_;
    bool paused_ = false;
    bool stopped_ = false;

    static int Index(bool white) { return white ? 0 : 1; }
};
