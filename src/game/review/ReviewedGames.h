// The reviews finished on this device, kept so that the archive can show which games were
// reviewed and how accurately each side played: "reviews.json" in the data folder, one entry a
// game, found by the game itself (its start position and moves: the review of a game depends
// on nothing else), so a game is found wherever it comes from (the game-over panel, the
// archive, a file). The most recent `mostKept` are kept.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "review/PlayerReview.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class ReviewedGames {
public:
    static constexpr const char* fileName = "reviews.json";
    static constexpr std::size_t mostKept = 5000;
    // No file of `mostKept` entries is near this; a larger one is not read.
    static constexpr std::uintmax_t largestFileBytes = 4 << 20;

    // What a finished review says of each side.
    struct Summary {
        PlayerReview white, black;
    };

    static std::filesystem::path Path();
    // The game's key: 16 hexadecimal digits from its start position and moves.
    static std::string KeyOf(const Board& start, const std::vector<Move>& moves);
    // Keeps the game's summary (in place of an older one of the same game), dropping the
    // oldest past `mostKept`. Throws std::runtime_error when the file cannot be written; a
    // file that does not read is moved aside first (as .bad) and said in the log.
    static void Keep(const std::string& key, const Summary& summary);
    // The summary kept for the game, if it was reviewed. A file that does not read is moved
    // aside (said in the log) and finds nothing.
    static std::optional<Summary> Find(const std::string& key);
    // Every game kept, by key, for a list that shows many at once (one read of the file).
    static std::vector<std::pair<std::string, Summary>> All();
};
