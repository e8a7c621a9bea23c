// More than one principal variation: each line's score is its move's own, no move left out
// beats the last line, and a position with fewer moves than lines gives them all.
#include "ChessHelpers.h"
#include "engine/AISettings.h"
#include "engine/Search.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using testing_support::BoardFromFen;

namespace {

// One search to a fixed depth, all of its moves or only one, without the table, so that
// every score is the plain minimax score of that depth whatever was searched before.
struct FixedDepthSearch {
    Board board;
    AISettings settings;
    Search search{board, settings};

    FixedDepthSearch(const std::string& fen, int depth) {
        board.LoadPosition(fen);
        settings.useIterativeDeepening = true;
        settings.useFixedDepthSearch = true;
        settings.depth = depth;
    }

    std::vector<ScoredMove> Lines(int multiPV) {
        SearchLimits limits;
        limits.multiPV = multiPV;
        search.StartSearch(Search::PendingAbort::Clear, limits);
        return search.Lines();
    }

    int ScoreOf(Move move) {
        SearchLimits limits;
        limits.searchMoves = {move};
        search.StartSearch(Search::PendingAbort::Clear, limits);
        return search.GetSearchResult().second;
    }
};

}  // namespace

TEST(SearchLines, EachLineIsScoredAsItsMoveAloneAndNoOtherMoveBeatsTheLast) {
    const struct {
        const char* what;
        const char* fen;
        int depth, multiPV;
    } cases[] = {
        {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 4},
        {"a knight to take or to save", "r1bqkb1r/pppp1ppp/2n5/4p3/2B1n3/5N2/PPPP1PPP/RNBQ1RK1 w kq - 0 5", 4, 3},
        {"black to move, a rook ending", "8/8/4k3/8/2R5/4K3/6r1/8 b - - 0 1", 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixedDepthSearch lines(c.fen, c.depth);
        const std::vector<ScoredMove> found = lines.Lines(c.multiPV);
        ASSERT_EQ(static_cast<int>(found.size()), c.multiPV);
        EXPECT_EQ(found[0].move, lines.search.GetSearchResult().first) << "the first line is the best move";

        std::set<int> moves;
        for (std::size_t i = 0; i < found.size(); i++) {
            moves.insert(found[i].move.Value());
            if (i > 0) {
                EXPECT_LE(found[i].score, found[i - 1].score);
            }
        }
        EXPECT_EQ(moves.size(), found.size()) << "every line has a move of its own";

        for (const ScoredMove& line : found) EXPECT_EQ(lines.ScoreOf(line.move), line.score) << line.move.Name();
        MoveGenerator generator;
        for (const Move move : generator.GenerateMoves(lines.board)) {
            if (moves.count(move.Value()) == 0) {
                EXPECT_LE(lines.ScoreOf(move), found.back().score) << move.Name();
            }
        }
    }
}

TEST(SearchLines, MoreLinesThanMovesGiveEveryMoveAndOneLineIsTheBestMoveAlone) {
    // The king in the corner, checked along its rank, has two ways out.
    FixedDepthSearch lines("7k/8/8/8/8/8/8/K6r w - - 0 1", 3);
    EXPECT_EQ(lines.Lines(5).size(), 2u);

    const std::vector<ScoredMove> one = lines.Lines(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].move, lines.search.GetSearchResult().first);
    EXPECT_EQ(one[0].score, lines.search.GetSearchResult().second);
}
