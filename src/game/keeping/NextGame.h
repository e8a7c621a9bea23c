// What the next game scene starts from when it is not simply the menu's choices: a saved game
// to play on (the menu's "Continue"), or a position to begin a new game from (an archived
// game's "Play from here"). The screen that asks fills it and loads the game scene; the scene
// takes it as it is built. Main thread only.
#pragma once

#include "game/GameRecord.h"

struct SavedGame;

#include <optional>
#include <string>

struct NextGame {
    // Taken by the next game scene: its seats and clock are the record's, and it plays on
    // from it. A restart of that scene starts a new game.
    static inline std::optional<GameRecord> resume;
    // The FEN every new game starts from until the menu starts a game of its own; empty: the
    // usual start (or the command line's --fen).
    static inline std::string startPosition;

    // The saved game becomes the next game: `resume` holds it, and its players, colours,
    // pictures, board and clock become the menu's choices (so a restart keeps them).
    static void Continue(const SavedGame& saved);
};
