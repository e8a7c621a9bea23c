// The small card of the menu's native ad: the "Ad" tag, the ad's icon (a tap on it is a
// click on the ad) and its headline. Hidden until an ad is in it.
#pragma once

namespace platform {
class Transform;
}
class NativeAds;

class NativeAdCard {
public:
    // Builds the card on the menu's canvas and the NativeAds component that fills it.
    static NativeAds& Build(platform::Transform& canvas);
};
