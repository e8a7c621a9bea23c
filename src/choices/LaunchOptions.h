// What the game executable was asked to do on its command line.
#pragma once

#include "choices/TimeControl.h"

#include <string>
#include <vector>

namespace choices {

// The smallest window a board is drawn in with squares of about ten pixels, the HUD beside
// it; a smaller one asked for at launch is refused (a running window made smaller still draws,
// and recovers when it grows).
constexpr int smallestWindowSide = 160;

struct LaunchOptions {
    std::string scene = "0";  // a build index or a scene name
    bool headless = false;
    long frames = 0;         // 0: until the window closes or the app quits
    std::string screenshot;  // a PNG file to write the last frame to
    int width = 1280;
    int height = 720;
    bool help = false;
    // The choices the menu would make, for a game scene started directly.
    bool black = false;  // player 1 plays black
    TimeControl clock;   // --clock: ten minutes a side, or the control given; none without
    std::string fen;     // the position the game starts from; empty: the usual start
    // Go straight back into the saved game, in its own scene, as the menu's "Continue" does.
    bool continueSaved = false;
    // The people's moves made for them, picked at random from this seed; none when 0.
    unsigned autoplaySeed = 0;
    std::string importPuzzles;  // a puzzle file in the public layout to add to the player's puzzles
    std::string review;         // a PGN file whose first game the review scene opens (--review)
    std::string open;           // a PGN file whose games the archive imports (--open)
};

// Throws std::invalid_argument naming the option that is wrong (a FEN that cannot be read, a
// position no game can be played from, or a time control that does not read, included).
LaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace choices
