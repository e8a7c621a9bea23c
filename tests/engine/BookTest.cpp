// Book positions and the weighted random choice of a book move.
#include "engine/Book.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// How often each move comes up in many weighted draws, as fractions.
std::map<std::uint16_t, double> Frequencies(Book& book, std::uint64_t key, int draws) {
    std::map<std::uint16_t, double> counts;
    // Each draw adds its share of 1. A move that is not drawn gets no entry, so at() in the caller
    // throws for it.
    for (int i = 0; i < draws; i++) counts[book.GetRandomBookMoveWeighted(key).Value()] += 1.0 / draws;
    return counts;
}

}  // namespace

TEST(Book, ASingleMoveIsAlwaysChosen) {
    Book book;
    book.Add(42, Move(1350), 57);
    for (int i = 0; i < 100; i++) {
        ASSERT_EQ(book.GetRandomBookMoveWeighted(42), Move(1350));
        ASSERT_EQ(book.GetRandomBookMove(42), Move(1350));
    }
}

TEST(Book, WeightsAreFlattenedHalfWayToTheAverage) {
    struct Case {
        std::vector<int> counts;
        std::vector<double> probabilities;
    };
    // A count moves half way to the average: 30 and 10 average 20 and become 25 and 15 of 40, so
    // 0.625 and 0.375.
    const Case cases[] = {
        {{30, 10}, {0.625, 0.375}},                // smoothed to 25 and 15
        {{8, 4, 0}, {1.0 / 2, 1.0 / 3, 1.0 / 6}},  // smoothed to 6, 4, 2: a count of 0 still plays
    };
    for (const auto& c : cases) {
        Book book(12345);
        for (std::size_t i = 0; i < c.counts.size(); i++)
            book.Add(7, Move(static_cast<std::uint16_t>(100 + i)), c.counts[i]);
        // With 200000 draws the standard deviation of a share is about 0.001, well inside the
        // tolerance of 0.005.
        const auto frequencies = Frequencies(book, 7, 200000);
        for (std::size_t i = 0; i < c.counts.size(); i++) {
            EXPECT_NEAR(frequencies.at(static_cast<std::uint16_t>(100 + i)), c.probabilities[i], 0.005)
                << "move " << i << " of counts starting " << c.counts[0];
        }
    }
}

TEST(Book, UniformChoiceReachesEveryMove) {
    Book book(99);
    // The counts differ on purpose. Weighted, they would flatten to 1750, 2250, 2750 and 3250 and
    // give about 700 to 1300 draws, outside the tolerance; a uniform choice gives about 1000 each.
    for (std::uint16_t value = 1; value <= 4; value++) book.Add(3, Move(value), 1000 * value);
    std::map<std::uint16_t, int> seen;
    for (int i = 0; i < 4000; i++) seen[book.GetRandomBookMove(3).Value()]++;
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [value, count] : seen) EXPECT_NEAR(count, 1000, 150) << value;
}

TEST(Book, AMoveListedAgainCountsOneMoreGame) {
    Book book;
    book.Add(5, Move(10), 20);
    book.Add(5, Move(11), 3);
    // The count of 20 given here is ignored: the repeat lifts the stored 20 to 21. An Add without
    // a count, as for move 12, starts at 1.
    book.Add(5, Move(10), 20);
    book.Add(5, Move(12));
    const auto& moves = book.GetBookPosition(5).numTimesMovePlayed;
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].move, Move(10));
    EXPECT_EQ(moves[0].numTimesPlayed, 21);
    EXPECT_EQ(moves[1].numTimesPlayed, 3);
    EXPECT_EQ(moves[2].numTimesPlayed, 1);
    EXPECT_TRUE(book.HasPosition(5));
    EXPECT_FALSE(book.HasPosition(6));
}
