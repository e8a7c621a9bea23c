// Linear scans: a set of a hundred thousand puzzles takes a millisecond or two.
#include "puzzles/PuzzlePicker.h"

#include <algorithm>
#include <cstdlib>

// Picks a puzzle by scanning the whole vector and returns its index, or -1 when there is none to
// give. Nothing is remembered between calls: the caller keeps the set of seen ids and must add to
// it, or the same puzzle can come up again.
int PuzzlePicker::NearRating(const std::vector<Puzzle>& puzzles, const Filter& filter,
                             const std::set<std::string>& seen, int rating, std::mt19937& random) {
    std::vector<int> unseen, all;
    for (int i = 0; i < static_cast<int>(puzzles.size()); i++) {
        if (filter && !filter(puzzles[i])) continue;
        all.push_back(i);
        if (seen.count(puzzles[i].id) == 0) unseen.push_back(i);
    }
    std::vector<int>& pool = unseen.empty() ? all : unseen;
    if (pool.empty()) return -1;
    const auto distance = [&](int i) { return std::abs(puzzles[i].rating - rating); };
    // The pool is not empty here, so near is at least 1 and near - 1 below cannot wrap around.
    const std::size_t near = std::min(nearest, pool.size());
    // Only the nearest few are put in order. Ties go to the lower index: for a rating of 1500,
    // puzzles of 1490 and 1510 are both 10 away.
    std::partial_sort(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(near), pool.end(),
                      [&](int a, int b) { return distance(a) != distance(b) ? distance(a) < distance(b) : a < b; });
    return pool[std::uniform_int_distribution<std::size_t>(0, near - 1)(random)];
}

int PuzzlePicker::Rising(const std::vector<Puzzle>& puzzles, const std::set<std::string>& seen, int lastRating) {
    // With no last rating the floor is 800; after a puzzle of 1000 it is 1020.
    const int floor = lastRating <= 0 ? streakStart : lastRating + streakStep;
    int best = -1, highest = -1;
    for (int i = 0; i < static_cast<int>(puzzles.size()); i++) {
        if (seen.count(puzzles[i].id) != 0) continue;
        const int rating = puzzles[i].rating;
        if (rating >= floor && (best < 0 || rating < puzzles[best].rating)) best = i;
        if (highest < 0 || rating > puzzles[highest].rating) highest = i;
    }
    // Both are still -1 when no puzzle is unseen.
    return best >= 0 ? best : highest;
}

bool PuzzlePicker::RoundOver(const std::vector<Puzzle>& puzzles, const std::set<std::string>& seen) {
    // An empty set counts as over, since all_of is true for an empty range.
    return std::all_of(puzzles.begin(), puzzles.end(),
                       [&](const Puzzle& puzzle) { return seen.count(puzzle.id) != 0; });
}
