// Looks through the player's archived games for their mistakes, in the background: the games
// not looked through yet, newest first, one at a time, each reviewed as the game review does
// (our engine, two lines a position, the same node budget); the puzzles of each game come
// back when its review is done. The player's side is the one the computer did not play (both,
// for two people on one device).
#pragma once

#include "puzzles/Puzzle.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class GameReview;
class ReviewAssets;
struct PGNGameMoves;

class MistakeSearch {
public:
    // The newest games looked at in one go.
    static constexpr std::size_t mostGames = 20;

    // `reviewed`: the archive's names already looked through.
    explicit MistakeSearch(const std::set<std::string>& reviewed);
    ~MistakeSearch();
    MistakeSearch(const MistakeSearch&) = delete;

    struct Found {
        std::string game;  // the archive's name
        std::vector<Puzzle> puzzles;
    };
    // Main thread, each frame: the game whose review has finished, with its puzzles (rated
    // `rating`); the next game's review starts then. A game that does not read is handed back
    // with no puzzles, so it is not tried again.
    std::optional<Found> Poll(int rating);

    bool Searching() const { return review != nullptr || !failed.empty(); }
    // The game under review (1 for the first) of the games there are to look through, and the
    // share of its positions done (0 to 1).
    std::size_t GameNumber() const { return next; }
    std::size_t Games() const { return games.size(); }
    double ShareDone() const;

private:
    std::vector<std::string> games;
    std::size_t next = 0;  // games started
    std::unique_ptr<ReviewAssets> assets;
    std::unique_ptr<PGNGameMoves> game;
    std::optional<bool> playerIsWhite;
    std::unique_ptr<GameReview> review;
    std::string failed;  // a game that did not read, to hand back

    void StartNext();
};
