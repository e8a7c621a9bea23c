// One of the app's own promotions that the house ads service shows: what the app passes in,
// since the service itself knows nothing of what it promotes.
#pragma once

#include "platform/Math.h"

#include <string>

namespace platform {

struct HousePromotion {
    std::string headline;                         // a few words, the largest text
    std::string body;                             // a sentence or two
    std::string callToAction;                     // the caption of the button that clicks the ad
    std::string link;                             // opened by a click; empty: a click is only counted
    std::string picture;                          // a character drawn large as the ad's picture (and its icon)
    Color colour = Color::FromBytes(32, 56, 52);  // the card's ground
};

}  // namespace platform
