// Look-ups, stores, slot sharing and mate-score corrections of the transposition table. Keys
// are picked by hand to choose slots.
#include "engine/Score.h"
#include "engine/TranspositionTable.h"

#include <gtest/gtest.h>
#include <new>
#include <random>

namespace {

// Mate scores below are written as offsets from this: mate - 7 is a mate seven plies away, and the
// negated form is the same mate for the other side.
constexpr int mate = Score::immediateMateScore;
// Lookups return this in place of a score, so a test value must differ from it to count as an
// answer.
constexpr int failed = TranspositionTable::lookupFailed;

// Every test gets a new table and one current key. Lookup and Store read that key at the moment of
// the call, so a test moves to another position by assigning key between calls, and calls the
// table directly when it needs several keys at once.
class TranspositionTableTest : public ::testing::Test {
protected:
    // With 1000 slots the slot of a key can be read off its last three digits: 123456789 falls in
    // slot 789.
    TranspositionTable tt{1000};
    std::uint64_t key = 123456789;

    int Lookup(int depth, int ply, int alpha, int beta) const {
        return tt.LookupEvaluation(key, depth, ply, alpha, beta);
    }
    void Store(int depth, int ply, int value, int nodeType, Move move) {
        tt.StoreEvaluation(key, depth, ply, value, nodeType, move);
    }
};

}  // namespace

TEST_F(TranspositionTableTest, FreshAndClearedTablesAnswerNothing) {
    EXPECT_EQ(Lookup(0, 0, -100, 100), failed);
    Store(4, 0, 50, TranspositionTable::Exact, Move(12, 28));
    // Asserted first, because the failed lookup after the clear means something only if the entry
    // did answer before it.
    ASSERT_EQ(Lookup(0, 0, -100, 100), 50);
    tt.Clear();
    EXPECT_EQ(Lookup(0, 0, -100, 100), failed);
    // The move is checked apart from the score, since GetStoredMove does not compare keys and
    // would return whatever a clear left in the slot.
    EXPECT_TRUE(tt.GetStoredMove(key).IsInvalid());
}

TEST_F(TranspositionTableTest, EveryClearForgetsAllEarlierStoresHoweverManyThereWere) {
    // A clear starts a new generation; past the last one the slots are zeroed again, so an
    // entry from many clears ago cannot pass for a new one either.
    const std::uint64_t old = 777;
    // Key 777 has slot 777 while the stores in the loop go to slot 789. Nothing overwrites this
    // entry, so only the clears can hide it.
    tt.StoreEvaluation(old, 9, 0, 12, TranspositionTable::Exact, Move(8, 16));
    for (int clear = 1; clear <= 200; clear++) {
        tt.Clear();
        ASSERT_EQ(tt.LookupEvaluation(old, 0, 0, -100, 100), failed) << "after clear " << clear;
        ASSERT_TRUE(tt.GetStoredMove(old).IsInvalid()) << "after clear " << clear;
        ASSERT_FALSE(tt.Probe(old).has_value());
        // The value is the round number, so an answer left from an earlier round would not match.
        Store(1, 0, clear, TranspositionTable::Exact, Move(9, 17));
        ASSERT_EQ(Lookup(0, 0, -1000, 1000), clear) << "a store after the clear answers";
        ASSERT_EQ(tt.GetStoredMove(key), Move(9, 17));
    }
}

TEST_F(TranspositionTableTest, ResizingEmptiesTheTable) {
    Store(4, 0, 50, TranspositionTable::Exact, Move(12, 28));
    // The key changes slot with the size: 123456789 falls in slot 789 of 1000 but in slot 3349 of
    // 4096.
    tt.Resize(4096);
    EXPECT_EQ(tt.size, 4096u);
    EXPECT_EQ(Lookup(0, 0, -100, 100), failed);
    EXPECT_TRUE(tt.GetStoredMove(key).IsInvalid());
    Store(4, 0, 50, TranspositionTable::Exact, Move(12, 28));
    EXPECT_EQ(Lookup(0, 0, -100, 100), 50);

    // More than any machine has: refused, and the table still works, with one slot.
    EXPECT_THROW(tt.Resize(std::uint64_t{1} << 58), std::bad_alloc);
    // After the refusal the single slot takes every key. The value 60 stored next differs from the
    // earlier 50, so the answer can come only from the new store.
    EXPECT_EQ(tt.size, 1u);
    Store(4, 0, 60, TranspositionTable::Exact, Move(12, 28));
    EXPECT_EQ(Lookup(0, 0, -100, 100), 60);
}

TEST_F(TranspositionTableTest, DisabledTableNeitherAnswersNorStores) {
    Store(4, 0, 50, TranspositionTable::Exact, Move(12, 28));
    tt.enabled = false;
    EXPECT_EQ(Lookup(0, 0, -100, 100), failed);
    // Deeper than the entry already there and with another value and move, so had it been written,
    // both checks below would show it.
    Store(5, 0, 70, TranspositionTable::Exact, Move(6, 21));
    // The remembered move is still there for the ordering to read.
    EXPECT_EQ(tt.GetStoredMove(key), Move(12, 28));
    tt.enabled = true;
    // Switching back on clears nothing: the entry from before answers again.
    EXPECT_EQ(Lookup(0, 0, -100, 100), 50);
}

TEST_F(TranspositionTableTest, BoundsAnswerOnlyOutsideTheWindow) {
    struct Case {
        int nodeType, value, alpha, beta, expected;
    };
    // An upper bound answers once it is at or below alpha: -100 does, while -99 leaves the true
    // score possibly inside the window. A lower bound mirrors this at beta. The exact 300 comes
    // back as it is, not cut to beta.
    const Case cases[] = {
        {TranspositionTable::Exact, 30, -100, 100, 30},
        {TranspositionTable::Exact, 300, -100, 100, 300},
        {TranspositionTable::UpperBound, -100, -100, 100, -100},
        {TranspositionTable::UpperBound, -99, -100, 100, failed},
        {TranspositionTable::LowerBound, 100, -100, 100, 100},
        {TranspositionTable::LowerBound, 99, -100, 100, failed},
    };
    for (const auto& c : cases) {
        // All cases share one key, each replacing the one before, and are read at the depth
        // stored, so depth is never why a lookup fails.
        Store(3, 0, c.value, c.nodeType, Move());
        EXPECT_EQ(Lookup(3, 0, c.alpha, c.beta), c.expected) << "type " << c.nodeType << " value " << c.value;
    }
}

TEST_F(TranspositionTableTest, StoredDepthMustCoverTheLookup) {
    Store(3, 0, 10, TranspositionTable::Exact, Move());
    // An entry serves any lookup that asks for its depth or less, so 3 answers 0 to 3 and fails
    // for 4.
    for (int depth = 0; depth <= 3; depth++) EXPECT_EQ(Lookup(depth, 0, -100, 100), 10);
    EXPECT_EQ(Lookup(4, 0, -100, 100), failed);

    // 256 is 0x100, whose low byte is 0, so the entry ranks as depth 0 and fails a lookup at depth
    // 1.
    Store(256, 0, 10, TranspositionTable::Exact, Move());
    EXPECT_EQ(tt.SlotOf(key).depth, 0) << "only the low 8 bits of the depth are kept";
    EXPECT_EQ(Lookup(1, 0, -100, 100), failed);
}

TEST_F(TranspositionTableTest, KeysSharingASlotEvictEachOther) {
    // Both leave remainder 5 when divided by 1000, so they share slot 5.
    const std::uint64_t first = 5, second = 5 + 1000;
    key = first;
    Store(2, 0, 11, TranspositionTable::Exact, Move(1, 2));
    key = second;
    EXPECT_EQ(Lookup(0, 0, -100, 100), failed);
    // A lookup compares the key but this call does not, so the move may belong to another position
    // and need not be legal in the current one.
    EXPECT_EQ(tt.GetStoredMove(key), Move(1, 2)) << "the slot's move is returned whatever its key";
    // Depth 1 replaces depth 2: with a single tier the newest store wins whatever its depth.
    Store(1, 0, 22, TranspositionTable::Exact, Move(3, 4));
    EXPECT_EQ(Lookup(0, 0, -100, 100), 22);
    key = first;
    EXPECT_EQ(Lookup(0, 0, -100, 100), failed);
}

TEST_F(TranspositionTableTest, ATwoTierTableKeepsTheDeepEntryOfAPairAndTheNewestBeside) {
    tt.twoTier = true;
    // Keys 4, 5, 1004 and 1005 all fall in the pair of slots 4 and 5.
    const auto lookup = [&](std::uint64_t k) { return tt.LookupEvaluation(k, 0, 0, -100, 100); };
    // Depth 9 makes this the pair's deep entry. The two shallower stores that follow go to the
    // slot beside it, the second pushing out the first.
    tt.StoreEvaluation(4, 9, 0, 40, TranspositionTable::Exact, Move(1, 2));
    tt.StoreEvaluation(5, 2, 0, 50, TranspositionTable::Exact, Move(3, 4));
    tt.StoreEvaluation(1004, 0, 0, 60, TranspositionTable::Exact, Move(5, 6));
    EXPECT_EQ(lookup(4), 40) << "shallow stores pass the deep entry by";
    EXPECT_EQ(lookup(1004), 60);
    EXPECT_EQ(lookup(5), failed) << "the newest slot holds only the last of them";

    // Depth 12 beats 9, so key 4 is moved to the newest slot, and that pushes out key 1004.
    tt.StoreEvaluation(1005, 12, 0, 70, TranspositionTable::Exact, Move(7, 8));
    EXPECT_EQ(lookup(1005), 70) << "a deeper entry takes the deep slot";
    EXPECT_EQ(lookup(4), 40) << "and what it held moves beside it";
    EXPECT_EQ(lookup(1004), failed);

    // A store of its own key without a move (a search that failed low) keeps the move.
    tt.StoreEvaluation(1005, 12, 0, -5, TranspositionTable::UpperBound, Move());
    EXPECT_EQ(tt.GetStoredMove(1005), Move(7, 8));
    // The score was replaced although the move was kept: -5 is an upper bound at or below alpha 0,
    // so it answers.
    EXPECT_EQ(tt.LookupEvaluation(1005, 12, 0, 0, 10), -5);
    // A clear empties both tiers.
    tt.Clear();
    EXPECT_EQ(lookup(1005), failed);
    EXPECT_EQ(lookup(4), failed);
    tt.StoreEvaluation(1004, 0, 0, 60, TranspositionTable::Exact, Move(5, 6));
    EXPECT_EQ(lookup(1004), 60) << "the stale deep entry takes any new one";
}

TEST_F(TranspositionTableTest, IndexIsTheKeyModuloTheSize) {
    // The fixed seed gives the same keys on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    // Powers of two stand beside other sizes, because masking off low bits would equal the
    // remainder only for the former.
    for (const int size : {1, 2, 3, 1000, 64000, 65536, 999983, 1048573}) {
        const TranspositionTable sized(static_cast<std::uint64_t>(size));
        for (int i = 0; i < 2000; i++) {
            // The first three keys are 0 and, by unsigned wrap-around, the two largest 64-bit
            // values. The rest are random.
            const std::uint64_t anyKey = i < 3 ? std::uint64_t{0} - i : random();
            ASSERT_EQ(sized.Index(anyKey), anyKey % static_cast<std::uint64_t>(size)) << "size " << size;
        }
    }
}

TEST(TranspositionTableMateScores, CountPliesFromTheStoredNode) {
    // A mate 7 plies from the root, found at ply 3, is 4 plies from the node, so mate - 4 is
    // stored. Read at ply 5 it is 4 + 5 = 9 plies from the root again.
    EXPECT_EQ(TranspositionTable::CorrectMateScoreForStorage(mate - 7, 3), mate - 4);
    EXPECT_EQ(TranspositionTable::CorrectRetrievedMateScore(mate - 4, 5), mate - 9);
    EXPECT_EQ(TranspositionTable::CorrectMateScoreForStorage(-(mate - 5), 2), -(mate - 3));
    EXPECT_EQ(TranspositionTable::CorrectRetrievedMateScore(-(mate - 3), 4), -(mate - 7));
    // Scores that are not mates carry no distance, so both corrections must leave them alone at
    // any ply.
    for (const int score : {0, 99000, -99000, 500}) {
        EXPECT_EQ(TranspositionTable::CorrectMateScoreForStorage(score, 6), score);
        EXPECT_EQ(TranspositionTable::CorrectRetrievedMateScore(score, 6), score);
    }
}

TEST_F(TranspositionTableTest, MateScoresRoundTripThroughTheTable) {
    Store(4, 2, -(mate - 5), TranspositionTable::Exact, Move());
    // Reading the slot itself shows that the correction is made on the way in: 5 plies from the
    // root less the 2 already played leaves 3. The lookup at ply 4 then gives 3 + 4 = 7.
    EXPECT_EQ(tt.SlotOf(key).value, -(mate - 3));
    EXPECT_EQ(Lookup(4, 4, -mate, mate), -(mate - 7));
}
