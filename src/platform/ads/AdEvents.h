// What an ad tells the app while it lives: the values its callbacks carry and the callbacks
// themselves. Every callback runs on the main thread.
#pragma once

#include "platform/object/Event.h"

#include <cstdint>
#include <string>

namespace platform {

// Why an ad did not load or could not be shown.
struct AdError {
    int code = 0;
    std::string message;

    // "code 3: no ad to show"
    std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
};

// What an impression earned.
struct AdValue {
    std::int64_t valueMicros = 0;  // millionths of the currency unit
    std::string currencyCode;
};

// What a rewarded ad gives when it has been watched to its end.
struct AdReward {
    std::string type;
    double amount = 0;
};

// The callbacks of one ad (a banner uses the first three, and the full-screen ones while a
// click on it has opened something over the app).
struct AdEvents {
    Event<const AdValue&> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;
};

}  // namespace platform
