// What the HUD asks of the app when a game is shared: the game to the platform's share sheet,
// or to the app's own share panel where there is none. The app installs it for the run; with
// none installed the HUD offers the platform's sheet alone, and puts the text on the clipboard
// without one.
#pragma once

#include <string>

// A game as it is shared: the subject, the text (the game as PGN) and the few lines a panel
// shows of it.
struct SharedGame {
    std::string subject;
    std::string text;
    std::string preview;
};

class HudSharing {
public:
    virtual ~HudSharing() = default;
    // `picturePath` is empty when no picture could be made.
    virtual void Share(const SharedGame& game, const std::string& picturePath) = 0;

    // Main thread only.
    static inline HudSharing* installed = nullptr;
};
