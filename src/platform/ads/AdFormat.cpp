// Format names, as logs and ad unit settings spell them.
#include "platform/ads/AdFormat.h"

namespace platform {

const char* NameOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app-open";
        case AdFormat::Native: return "native";
    }
    return "unknown";
}

}  // namespace platform
