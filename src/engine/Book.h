// The opening book: book moves by position key, chosen at random weighted by how often they
// were played, flattened so that rarer moves still come up.
#pragma once

#include "core/Move.h"
#include "engine/BookPosition.h"

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

class Book {
public:
    std::unordered_map<std::uint64_t, BookPosition> bookPositions;

    // Seeded from the clock; a fixed seed gives a repeatable sequence of choices.
    Book();
    explicit Book(std::uint32_t seed);

    bool HasPosition(std::uint64_t positionKey) const;
    // These three require the key to be in the book (test HasPosition first).
    const BookPosition& GetBookPosition(std::uint64_t key) const;
    Move GetRandomBookMove(std::uint64_t key);
    Move GetRandomBookMoveWeighted(std::uint64_t key);
    // The chance with which GetRandomBookMoveWeighted picks each of the position's moves, in
    // the position's order.
    std::vector<float> Chances(std::uint64_t key) const;

    void Add(std::uint64_t positionKey, Move move);
    void Add(std::uint64_t positionKey, Move move, int numTimesPlayed);

private:
    std::mt19937 random;

    // Moves every weight the given fraction of the way towards the average.
    static void SmoothWeights(std::vector<float>& weights, float strength);
};
