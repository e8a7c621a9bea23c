// Another screen the archive opens a game in (the review, the analysis board): a button on the
// game's view, which hands the game and the position shown to that screen. The scene list says
// which there are (BuildArchiveScene's `handOffs`), so the archive knows none of them.
#pragma once

#include <functional>
#include <string>

struct ArchivedGame;

struct GameHandOff {
    std::string name;     // the button's object name, "ReviewBtn"
    std::string caption;  // "Review"
    // Called with the game and the position shown (0: the start, up to its number of moves);
    // it hands them over and loads its scene.
    std::function<void(const ArchivedGame& game, int position)> open;
};
