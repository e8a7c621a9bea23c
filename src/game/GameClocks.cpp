/*
 * Counts time down for the side to move and can undo that count. Tick books each step as time
 * left, time used and turn time, and the turn time lets a cancelled turn be returned. Once a side
 * reaches zero, both clocks stay stopped.
 */
#include "game/GameClocks.h"

#include <algorithm>

GameClocks::GameClocks(TimeControl control) : control_(control) {
    for (Side& side : sides_) side.remaining = control.baseSeconds;
}

std::optional<bool> GameClocks::Tick(double seconds) {
    if (!running()) return std::nullopt;
    const int index = Index(*turn_);
    Side& side = sides_[index];
    side.remaining -= seconds;
    turnTimes_[index] += seconds;
    if (side.remaining <= 0) {
        side.remaining = 0;
        stopped_ = true;
        return turn_;
    }
    side.spent += seconds;
    return std::nullopt;
}

void GameClocks::MoveMade(bool white) {
    if (timed()) sides_[Index(white)].remaining += control_.incrementSeconds;
    turnTimes_ = {0, 0};
}

void GameClocks::GiveBackTurn(bool white) {
    const int index = Index(white);
    sides_[index].remaining += turnTimes_[index];
    sides_[index].spent -= turnTimes_[index];
    turnTimes_ = {0, 0};
}

void GameClocks::TakeBackIncrement(bool white) {
    if (timed()) sides_[Index(white)].remaining -= control_.incrementSeconds;
}

void GameClocks::TakeBackMove(bool white, double remainingBefore) {
    if (!timed()) return;
    Side& side = sides_[Index(white)];
    // The increment is taken off first, as it hides part of the thinking: 100 before, 8 seconds
    // thought and 5 added show 97, and 100 - (97 - 5) gives 8.
    const double thought = remainingBefore - (side.remaining - control_.incrementSeconds);
    side.remaining = remainingBefore;
    side.spent = std::max(0.0, side.spent - thought);
}

void GameClocks::Set(const Side& white, const Side& black) {
    sides_ = {white, black};
    turnTimes_ = {0, 0};
}
