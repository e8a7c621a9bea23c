// Minutes and seconds as the clocks show them: "09:59", "00:08"; past 99 minutes the
// minutes simply grow ("100:00").
#pragma once

#include <string>

class ClockText {
public:
    // Whole minutes and whole seconds of the rest, both cut toward zero; negative times
    // show as 00:00.
    static std::string MinutesSeconds(float seconds);
};
