// The kinds of ad an ads service serves.
#pragma once

namespace platform {

enum class AdFormat {
    Banner,        // a strip kept on screen while the app runs
    Interstitial,  // full screen, between two parts of the app
    Rewarded,      // full screen, watched to its end for a reward
    AppOpen,       // full screen, when the app comes back to the foreground
    Native,        // parts (an icon, a headline) that the app places itself
};

// "banner", "interstitial", "rewarded", "app-open", "native".
const char* NameOf(AdFormat format);

}  // namespace platform
