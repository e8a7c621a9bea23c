// The game a review is to open, handed over by the screen it was asked from (the "Review"
// button of a game's game-over panel, the archive's) and kept across the load of the review
// scene, which takes it once.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "game/GameRecord.h"
#include "notation/PGNGameMoves.h"

#include <optional>
#include <string>
#include <vector>

class ReviewRequest {
public:
    // The scene that reviews it.
    static constexpr const char* sceneName = "Review";

    struct Game {
        Board start;
        std::vector<Move> moves;
        std::string white, black;  // the players' names
        // Which sides a person played (a file's game: both).
        bool whitePerson = true, blackPerson = true;
        // The position shown first (0: the start); none: the last.
        std::optional<int> shown;
    };

    // The game a record holds (the game that ended), from its last position. Throws
    // std::invalid_argument when the record does not hold together.
    static Game Of(const GameRecord& record);
    // A game read from PGN (an archived game, a file), its players from its tags.
    static Game Of(const PGNGameMoves& game, std::optional<int> shown = std::nullopt);
    static void Set(Game game);
    // The game handed over, if any; none after it has been taken.
    static std::optional<Game> Take();
    // Hands the game over and loads the review scene.
    static void Open(Game game);
};
