/*
 * Both conditions must hold, but before the first ad only the game count matters.
 */
#include "shell/InterstitialPacing.h"

bool InterstitialPacing::Due(double now) const {
    return finished_ >= gamesBetween && (!shownAt_ || now - *shownAt_ >= minimumSeconds);
}

void InterstitialPacing::Shown(double now) {
    finished_ = 0;
    shownAt_ = now;
}
