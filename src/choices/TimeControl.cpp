// Reading and writing a time control as "minutes+seconds".
#include "choices/TimeControl.h"

#include <charconv>
#include <stdexcept>

namespace {

// Converts between a time control and its "minutes+seconds" text. Parse splits the text, has this
// helper read each part as a whole number with nothing left over, and checks the limits before
// building the control; Name goes the other way.
bool ReadWhole(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

TimeControl TimeControl::Parse(const std::string& text) {
    const auto plus = text.find('+');
    // Without a plus, npos makes this the whole text: "5" gives 5 minutes and an increment of "0".
    // "5+" leaves the increment empty, which is refused.
    const std::string minutesText = text.substr(0, plus);
    const std::string incrementText = plus == std::string::npos ? "0" : text.substr(plus + 1);
    int minutes = 0, increment = 0;
    if (!ReadWhole(minutesText, minutes) || !ReadWhole(incrementText, increment)) {
        throw std::invalid_argument("\"" + text +
                                    "\" is not a time control: minutes and the seconds added a move, such as 3+2");
    }
    // Checked before Minutes multiplies by 60, so the product is at most 10800 and cannot
    // overflow.
    if (minutes < 1 || minutes > maxMinutes) {
        throw std::invalid_argument("\"" + text + "\": a clock has 1 to " + std::to_string(maxMinutes) +
                                    " minutes a side");
    }
    if (increment < 0 || increment > maxIncrementSeconds) {
        throw std::invalid_argument("\"" + text + "\": the seconds added a move are 0 to " +
                                    std::to_string(maxIncrementSeconds));
    }
    return Minutes(minutes, increment);
}

std::string TimeControl::Name() const {
    if (!timed()) return "No clock";
    // Whole minutes stand alone, so 180 seconds give "3". Otherwise seconds follow in two digits:
    // 90 gives "1:30" and 605 gives "10:05", forms that Parse does not read.
    const std::string minutes = baseSeconds % 60 == 0
                                    ? std::to_string(baseSeconds / 60)
                                    : std::to_string(baseSeconds / 60) + ":" + (baseSeconds % 60 < 10 ? "0" : "") +
                                          std::to_string(baseSeconds % 60);
    return minutes + "+" + std::to_string(incrementSeconds);
}
