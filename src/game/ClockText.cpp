// Two digits at least for each part.
#include "game/ClockText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string ClockText::MinutesSeconds(float seconds) {
    const double whole = std::floor(std::max(0.0, static_cast<double>(seconds)));
    const long minutes = static_cast<long>(whole / 60);
    const long rest = static_cast<long>(whole) % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, rest);
    return text;
}
