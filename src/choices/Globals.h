// The player's choices and run-wide switches, carried from the menu into the game scenes and
// between the components of a scene. Process-wide, main thread only, never stored: every
// value starts from the one below at each start of the app (MusicToggle, the sound effects
// switch, is then set from the player's settings, which are stored: choices/Settings).
#pragma once

#include "choices/TimeControl.h"

#include <string>

struct Globals {
    static inline std::string p1Name;
    static inline std::string p2Name;
    static inline std::string p1Color;
    static inline std::string p2Color;
    static inline std::string p1Profile;
    static inline std::string p2Profile;
    // The clock chosen in the menu: none, or a time control with its increment.
    static inline TimeControl timeControl = TimeControl::Untimed();
    static inline bool AiMode = false;
    static inline bool MusicToggle = true;
    static inline bool inputLock = false;
    static inline bool _2DMode = true;
    static inline bool ads = true;
    static inline bool rewardAdClaimed = false;
    // A tool scene was opened from the menu's developer page: the menu opens on that page again.
    static inline bool developerPageOnReturn = false;
};
