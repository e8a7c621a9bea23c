// The part of the opening book the computer plays. The book lists every move its games made
// at least twice, rare side lines included, so that viewers can name them; the computer plays
// only the popular ones (in at least 1% of the position's games and at least 3 times) that an
// outside engine checked and found to lose at most a given number of centipawns against the
// best move. The kept moves keep their counts, so the book's weighting rule still applies.
#pragma once

#include "engine/Book.h"
#include "engine/BookMoveChecks.h"

class AISettings;

class ComputerBook {
public:
    static constexpr int minimumGames = 3;
    static constexpr int minimumSharePercent = 1;
    // What the weaker levels allow; the strong ones keep closer to the best move.
    static constexpr int defaultMaxLoss = 50;

    // Whether the move was played often enough, absolutely and among its position's games, to
    // be worth an outside engine's check.
    static bool IsPopular(const BookPosition& position, const BookPosition::Entry& entry);
    // The book's popular moves checked to lose at most maxLoss centipawns; positions left with
    // none are dropped (the computer searches there). Seeded as `book` is not: the copy draws
    // from `seed`.
    static Book Playable(const Book& book, const BookMoveChecks& checks, int maxLoss, std::uint32_t seed);
    // The same, seeded from the clock.
    static Book Playable(const Book& book, const BookMoveChecks& checks, int maxLoss);
    // The book a computer player with these settings plays from: the settings' book kept to
    // its checked moves within bookMaxLoss when the settings name the checks, the whole book
    // when they do not, and an empty one without a book. Throws std::invalid_argument when
    // a text does not read.
    static Book ForSettings(const AISettings& settings);
};
