// Book look-up and the weighted random choice of a book move.
#include "engine/Book.h"

#include <chrono>

// The clock's tick count is cut to its low 32 bits, which is all the generator's seed takes.
Book::Book() : Book(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

Book::Book(std::uint32_t seed) : random(seed) {}

bool Book::HasPosition(std::uint64_t positionKey) const { return bookPositions.contains(positionKey); }

const BookPosition& Book::GetBookPosition(std::uint64_t key) const { return bookPositions.at(key); }

Move Book::GetRandomBookMove(std::uint64_t key) {
    const auto& moves = bookPositions.at(key).numTimesMovePlayed;
    // Both ends of this distribution are included, hence the - 1. The position must have at least
    // one move, or the unsigned size would wrap round.
    std::uniform_int_distribution<std::size_t> index(0, moves.size() - 1);
    return moves[index(random)].move;
}

// Walks the running sum of the chances until it reaches a random point t. With chances 0.625 and
// 0.375, t = 0.7 passes the first move and picks the second.
Move Book::GetRandomBookMoveWeighted(std::uint64_t key) {
    const auto& moves = bookPositions.at(key).numTimesMovePlayed;
    const std::vector<float> chances = Chances(key);
    const float t = static_cast<float>(std::uniform_real_distribution<double>(0.0, 1.0)(random));
    float cumulative = 0;
    for (std::size_t i = 0; i < moves.size(); i++) {
        cumulative += chances[i];
        if (cumulative >= t) return moves[i].move;
    }
    // Rounding can leave the last running sum just below t.
    return moves[0].move;
}

// Counts of 30 and 10 average 20, are smoothed to 25 and 15, and become chances of 0.625 and
// 0.375. A move with count 0 still gets half the average.
std::vector<float> Book::Chances(std::uint64_t key) const {
    const auto& moves = bookPositions.at(key).numTimesMovePlayed;
    std::vector<float> weights;
    weights.reserve(moves.size());
    for (const auto& entry : moves) weights.push_back(static_cast<float>(entry.numTimesPlayed));
    SmoothWeights(weights, 0.5f);
    float sum = 0;
    for (float weight : weights) sum += weight;
    // At least one count must be above 0, or this divides zero by zero; BookReader refuses lines
    // that break the rule.
    for (float& weight : weights) weight /= sum;
    return weights;
}

void Book::SmoothWeights(std::vector<float>& weights, float strength) {
    float sum = 0;
    for (float weight : weights) sum += weight;
    const float average = sum / static_cast<float>(weights.size());
    // The average is fixed before the loop, so the total of the weights stays the same apart from
    // rounding.
    for (float& weight : weights) weight += (average - weight) * strength;
}

void Book::Add(std::uint64_t positionKey, Move move) { bookPositions[positionKey].AddMove(move); }

void Book::Add(std::uint64_t positionKey, Move move, int numTimesPlayed) {
    bookPositions[positionKey].AddMove(move, numTimesPlayed);
}
