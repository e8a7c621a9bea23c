// Minutes and seconds as the clocks show them: "09:59", "00:08"; past 99 minutes the
// minutes simply grow ("100:00").
#pragma once

#include <string>

class ClockText {
public:
    // Whole minutes and whole seconds of the rest, both cut toward zero; negative times
    // show as 00:00.
    static std::string MinutesSeconds(float seconds);
    // The same, then the tenths of the second in smaller type: "00:08<size=45>.7</size>"
    // (the tenths cut toward zero), for a clock in its last seconds.
    static std::string WithTenths(float seconds, float tenthsSize);
};
