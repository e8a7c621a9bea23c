// When the full-screen ad may come on the way back to the menu: once the player has finished
// a few games since the last one (so never after the first game of a run), and never within a
// few minutes of it. Times are the app's seconds.
#pragma once

#include <optional>

class InterstitialPacing {
public:
    static constexpr int gamesBetween = 3;
    static constexpr double minimumSeconds = 180;

    void GameFinished() { ++finished_; }
    bool Due(double now) const;
    void Shown(double now);

private:
    int finished_ = 0;  // games finished since the last ad (or the start of the run)
    std::optional<double> shownAt_;
};
