// Two digits at least for each part.
#include "game/ClockText.h"

#include "game/SizeNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Flooring to whole seconds comes before the split, so both parts agree: 125.9 becomes 125, then 2
// and 5, shown as 02:05.
std::string ClockText::MinutesSeconds(float seconds) {
    const double whole = std::floor(std::max(0.0, static_cast<double>(seconds)));
    const long minutes = static_cast<long>(whole / 60);
    const long rest = static_cast<long>(whole) % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, rest);
    return text;
}

std::string ClockText::WithTenths(float seconds, float tenthsSize) {
    // Counted in whole tenths, so a time a step of the clock left a hair under 9.9 still reads 9.9.
    const auto tenths = static_cast<long>(std::floor(std::max(0.0, static_cast<double>(seconds)) * 10 + 1e-3));
    return MinutesSeconds(static_cast<float>(tenths / 10)) + "<size=" + SizeNumber(tenthsSize) + ">." +
           std::to_string(tenths % 10) + "</size>";
}
