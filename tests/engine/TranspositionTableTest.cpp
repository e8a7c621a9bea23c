// Look-ups, stores, slot sharing and mate-score corrections of the transposition table. The
// board's key is set by hand to pick slots.
#include "engine/TranspositionTable.h"

#include "core/Board.h"
#include "engine/Search.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int mate = Search::immediateMateScore;
constexpr int failed = TranspositionTable::lookupFailed;

class TranspositionTableTest : public ::testing::Test {
protected:
    Board board;
    TranspositionTable tt{board, 1000};

    void SetUp() override { board.ZobristKey = 123456789; }
};

}  // namespace

TEST_F(TranspositionTableTest, FreshAndClearedTablesAnswerNothing) {
    EXPECT_EQ(tt.LookupEvaluation(0, 0, -100, 100), failed);
    tt.StoreEvaluation(4, 0, 50, TranspositionTable::Exact, Move(12, 28));
    ASSERT_EQ(tt.LookupEvaluation(0, 0, -100, 100), 50);
    tt.Clear();
    EXPECT_EQ(tt.LookupEvaluation(0, 0, -100, 100), failed);
    EXPECT_TRUE(tt.GetStoredMove().IsInvalid());
}

TEST_F(TranspositionTableTest, DisabledTableNeitherAnswersNorStores) {
    tt.StoreEvaluation(4, 0, 50, TranspositionTable::Exact, Move(12, 28));
    tt.enabled = false;
    EXPECT_EQ(tt.LookupEvaluation(0, 0, -100, 100), failed);
    tt.StoreEvaluation(5, 0, 70, TranspositionTable::Exact, Move(6, 21));
    // The remembered move is still there for the ordering to read.
    EXPECT_EQ(tt.GetStoredMove(), Move(12, 28));
    tt.enabled = true;
    EXPECT_EQ(tt.LookupEvaluation(0, 0, -100, 100), 50);
}

TEST_F(TranspositionTableTest, BoundsAnswerOnlyOutsideTheWindow) {
    struct Case {
        int nodeType, value, alpha, beta, expected;
    };
    const Case cases[] = {
        {TranspositionTable::Exact, 30, -100, 100, 30},
        {TranspositionTable::Exact, 300, -100, 100, 300},
        {TranspositionTable::UpperBound, -100, -100, 100, -100},
        {TranspositionTable::UpperBound, -99, -100, 100, failed},
        {TranspositionTable::LowerBound, 100, -100, 100, 100},
        {TranspositionTable::LowerBound, 99, -100, 100, failed},
    };
    for (const auto& c : cases) {
        tt.StoreEvaluation(3, 0, c.value, c.nodeType, Move());
        EXPECT_EQ(tt.LookupEvaluation(3, 0, c.alpha, c.beta), c.expected)
            << "type " << c.nodeType << " value " << c.value;
    }
}

TEST_F(TranspositionTableTest, StoredDepthMustCoverTheLookup) {
    tt.StoreEvaluation(3, 0, 10, TranspositionTable::Exact, Move());
    for (int depth = 0; depth <= 3; depth++) EXPECT_EQ(tt.LookupEvaluation(depth, 0, -100, 100), 10);
    EXPECT_EQ(tt.LookupEvaluation(4, 0, -100, 100), failed);

    tt.StoreEvaluation(256, 0, 10, TranspositionTable::Exact, Move());
    EXPECT_EQ(tt.entries[tt.Index()].depth, 0) << "only the low 8 bits of the depth are kept";
    EXPECT_EQ(tt.LookupEvaluation(1, 0, -100, 100), failed);
}

TEST_F(TranspositionTableTest, KeysSharingASlotEvictEachOther) {
    const std::uint64_t first = 5, second = 5 + 1000;
    board.ZobristKey = first;
    tt.StoreEvaluation(2, 0, 11, TranspositionTable::Exact, Move(1, 2));
    board.ZobristKey = second;
    EXPECT_EQ(tt.LookupEvaluation(0, 0, -100, 100), failed);
    EXPECT_EQ(tt.GetStoredMove(), Move(1, 2)) << "the slot's move is returned whatever its key";
    tt.StoreEvaluation(1, 0, 22, TranspositionTable::Exact, Move(3, 4));
    EXPECT_EQ(tt.LookupEvaluation(0, 0, -100, 100), 22);
    board.ZobristKey = first;
    EXPECT_EQ(tt.LookupEvaluation(0, 0, -100, 100), failed);
}

TEST_F(TranspositionTableTest, IndexIsTheKeyModuloTheSize) {
    std::mt19937_64 random(7);
    for (const int size : {1, 2, 3, 1000, 64000, 65536, 999983, 1048573}) {
        Board keyBoard;
        const TranspositionTable sized(keyBoard, size);
        for (int i = 0; i < 2000; i++) {
            keyBoard.ZobristKey = i < 3 ? std::uint64_t{0} - i : random();
            ASSERT_EQ(sized.Index(), keyBoard.ZobristKey % static_cast<std::uint64_t>(size)) << "size " << size;
        }
    }
}

TEST(TranspositionTableMateScores, CountPliesFromTheStoredNode) {
    EXPECT_EQ(TranspositionTable::CorrectMateScoreForStorage(mate - 7, 3), mate - 4);
    EXPECT_EQ(TranspositionTable::CorrectRetrievedMateScore(mate - 4, 5), mate - 9);
    EXPECT_EQ(TranspositionTable::CorrectMateScoreForStorage(-(mate - 5), 2), -(mate - 3));
    EXPECT_EQ(TranspositionTable::CorrectRetrievedMateScore(-(mate - 3), 4), -(mate - 7));
    for (const int score : {0, 99000, -99000, 500}) {
        EXPECT_EQ(TranspositionTable::CorrectMateScoreForStorage(score, 6), score);
        EXPECT_EQ(TranspositionTable::CorrectRetrievedMateScore(score, 6), score);
    }
}

TEST_F(TranspositionTableTest, MateScoresRoundTripThroughTheTable) {
    tt.StoreEvaluation(4, 2, -(mate - 5), TranspositionTable::Exact, Move());
    EXPECT_EQ(tt.entries[tt.Index()].value, -(mate - 3));
    EXPECT_EQ(tt.LookupEvaluation(4, 4, -mate, mate), -(mate - 7));
}
