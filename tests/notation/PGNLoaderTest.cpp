// The notation reader: move numbers, results, marks, castling, promotions, disambiguation,
// and where a read stops.
#include "DevLogCapture.h"
#include "core/BoardRepresentation.h"
#include "core/Move.h"
#include "notation/PGNLoader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using testing_support::DevLogCapture;

namespace {

// Takes the file from the first character and the rank from the second, both counted from 0: "e4"
// gives file 4 and rank 3, "a1" gives 0 and 0. Nothing is checked, so the name must have at least
// two characters, a lower-case file from a to h and a rank from 1 to 8.
int Sq(const char* name) { return BoardRepresentation::IndexFromCoord(name[0] - 'a', name[1] - '1'); }

// Pawn double steps, castling and promotions pass their flag here; plain moves and captures leave
// it out, so exd5 is just M("e4", "d5"). Castling is given as the king's own step, for example e1
// to g1, and the rook is not mentioned.
Move M(const char* from, const char* to, int flag = Move::Flag::None) { return Move(Sq(from), Sq(to), flag); }

// The four plies of 1. e4 e5 2. Nf3 Nc6, which many of the cases below begin with. The pawn moves
// carry the double-step flag and the knight moves none.
const Move e2e4 = M("e2", "e4", Move::Flag::PawnTwoForward);
const Move e7e5 = M("e7", "e5", Move::Flag::PawnTwoForward);
const Move g1f3 = M("g1", "f3");
const Move b8c6 = M("b8", "c6");

// One text and the full list of moves it must give. The name becomes the last part of the test's
// name, so it must be unique in the list and may hold only letters, digits and underscores.
struct ReadCase {
    const char* name;
    const char* pgn;
    std::vector<Move> expected;
};

class ReadsTo : public testing::TestWithParam<ReadCase> {};

// Runs once for each ReadCase. A good text must give the right moves, leave the stop unset and log
// nothing, so a read that ends early fails here even if its moves happen to match.
TEST_P(ReadsTo, TheExpectedMoves) {
    DevLogCapture log;
    PGNLoader::Stop stop;
    // INT_MAX is the ply limit, far above the length of any case, so the text alone decides where
    // the read ends.
    EXPECT_EQ(PGNLoader::MovesFromPGN(GetParam().pgn, INT_MAX, &stop), GetParam().expected);
    EXPECT_FALSE(stop.stopped);
    // The part after << is evaluated only when the check fails, that is when there is at least one
    // line, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// The lambda at the end names each test after its case instead of its index, as in
// PGNLoader/ReadsTo.TheExpectedMoves/NumbersApart. The cases also fix what the reader ignores:
// "12...Nc6" is read as Black's second move, so a wrong move number does no harm. In the KnightBy
// cases d3 clears d2, so the knights on b1 and f3 both reach it and the extra file letter or start
// square decides between them.
INSTANTIATE_TEST_SUITE_P(
    PGNLoader, ReadsTo,
    testing::Values(
        ReadCase{"NumbersApart", "1. e4 e5 2. Nf3", {e2e4, e7e5, g1f3}},
        ReadCase{"NumbersGlued", "1.e4 e5 2.Nf3 2...Nc6", {e2e4, e7e5, g1f3, b8c6}},
        ReadCase{"BlackMoveNumber", "1. e4 1... e5 2. Nf3 12...Nc6", {e2e4, e7e5, g1f3, b8c6}},
        ReadCase{"NewLinesAndTabs", "1. e4\ne5\t2. Nf3\r\nNc6", {e2e4, e7e5, g1f3, b8c6}},
        ReadCase{"WhiteWins", "1. e4 e5 1-0", {e2e4, e7e5}}, ReadCase{"BlackWins", "1. e4 e5 0-1", {e2e4, e7e5}},
        ReadCase{"Draw", "1. e4 e5 1/2-1/2", {e2e4, e7e5}}, ReadCase{"Unfinished", "1. e4 e5 *", {e2e4, e7e5}},
        ReadCase{"MoveMarks", "1. e4! e5?! 2. Nf3!! Nc6??", {e2e4, e7e5, g1f3, b8c6}},
        ReadCase{"ChecksAndCaptures",
                 "1. e4 d5 2. exd5 Qxd5 3. Nc3 Qe5+ 4. Be2 Qxe4",
                 {e2e4, M("d7", "d5", Move::Flag::PawnTwoForward), M("e4", "d5"), M("d8", "d5"), M("b1", "c3"),
                  M("d5", "e5"), M("f1", "e2"), M("e5", "e4")}},
        ReadCase{"ShortCastling",
                 "1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. O-O O-O",
                 {e2e4, e7e5, g1f3, M("g8", "f6"), M("f1", "c4"), M("f8", "c5"), M("e1", "g1", Move::Flag::Castling),
                  M("e8", "g8", Move::Flag::Castling)}},
        ReadCase{"LongCastling",
                 "1. d4 d5 2. Nc3 Nc6 3. Bf4 Bf5 4. Qd2 Qd7 5. O-O-O O-O-O",
                 {M("d2", "d4", Move::Flag::PawnTwoForward), M("d7", "d5", Move::Flag::PawnTwoForward), M("b1", "c3"),
                  b8c6, M("c1", "f4"), M("c8", "f5"), M("d1", "d2"), M("d8", "d7"), M("e1", "c1", Move::Flag::Castling),
                  M("e8", "c8", Move::Flag::Castling)}},
        // After 4. g7 Be7 the g-pawn can push to g8 or take the rook on h8.
        ReadCase{"PromotionPush",
                 "1. h4 g5 2. hxg5 Nf6 3. g6 e6 4. g7 Be7 5. g8=N",
                 {M("h2", "h4", Move::Flag::PawnTwoForward), M("g7", "g5", Move::Flag::PawnTwoForward), M("h4", "g5"),
                  M("g8", "f6"), M("g5", "g6"), M("e7", "e6"), M("g6", "g7"), M("f8", "e7"),
                  M("g7", "g8", Move::Flag::PromoteToKnight)}},
        ReadCase{"PromotionCapture",
                 "1. h4 g5 2. hxg5 Nf6 3. g6 e6 4. g7 Be7 5. gxh8=Q+",
                 {M("h2", "h4", Move::Flag::PawnTwoForward), M("g7", "g5", Move::Flag::PawnTwoForward), M("h4", "g5"),
                  M("g8", "f6"), M("g5", "g6"), M("e7", "e6"), M("g6", "g7"), M("f8", "e7"),
                  M("g7", "h8", Move::Flag::PromoteToQueen)}},
        ReadCase{"KnightByFile",
                 "1. Nf3 d5 2. d3 e5 3. Nbd2",
                 {g1f3, M("d7", "d5", Move::Flag::PawnTwoForward), M("d2", "d3"), e7e5, M("b1", "d2")}},
        ReadCase{"KnightByOtherFile",
                 "1. Nf3 d5 2. d3 e5 3. Nfd2",
                 {g1f3, M("d7", "d5", Move::Flag::PawnTwoForward), M("d2", "d3"), e7e5, M("f3", "d2")}},
        ReadCase{"KnightByStartSquare",
                 "1. Nf3 d5 2. d3 e5 3. Nb1d2",
                 {g1f3, M("d7", "d5", Move::Flag::PawnTwoForward), M("d2", "d3"), e7e5, M("b1", "d2")}},
        // Knights on g1 and g5 can both reach f3.
        ReadCase{"KnightByRank",
                 "1. Nf3 Nc6 2. Ng5 Nb8 3. d3 Nc6 4. Nd2 Nb8 5. Ndf3 Nc6 6. Ng1 Nb8 7. N1f3",
                 {g1f3, b8c6, M("f3", "g5"), M("c6", "b8"), M("d2", "d3"), b8c6, M("b1", "d2"), M("c6", "b8"),
                  M("d2", "f3"), b8c6, M("f3", "g1"), M("c6", "b8"), g1f3}},
        ReadCase{"KnightByOtherRank",
                 "1. Nf3 Nc6 2. Ng5 Nb8 3. d3 Nc6 4. Nd2 Nb8 5. Ndf3 Nc6 6. Ng1 Nb8 7. N5f3",
                 {g1f3, b8c6, M("f3", "g5"), M("c6", "b8"), M("d2", "d3"), b8c6, M("b1", "d2"), M("c6", "b8"),
                  M("d2", "f3"), b8c6, M("f3", "g1"), M("c6", "b8"), M("g5", "f3")}},
        ReadCase{"LongAlgebraic", "1. e2-e4 e7-e5 2. Ng1-f3", {e2e4, e7e5, g1f3}},
        // Castling is also written as the king's step; a promotion may leave out its "=".
        ReadCase{"CastlingAsAKingMove",
                 "1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. Kg1",
                 {e2e4, e7e5, g1f3, M("g8", "f6"), M("f1", "c4"), M("f8", "c5"), M("e1", "g1", Move::Flag::Castling)}},
        ReadCase{"PromotionWithoutEquals",
                 "1. h4 g5 2. hxg5 Nf6 3. g6 e6 4. g7 Be7 5. gxh8Q",
                 {M("h2", "h4", Move::Flag::PawnTwoForward), M("g7", "g5", Move::Flag::PawnTwoForward), M("h4", "g5"),
                  M("g8", "f6"), M("g5", "g6"), M("e7", "e6"), M("g6", "g7"), M("f8", "e7"),
                  M("g7", "h8", Move::Flag::PromoteToQueen)}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The king on e1 cannot reach e3, two ranks away, so the read ends after two plies. Nc6 would be
// legal for Black but comes after the stop, so it must not be in the result.
TEST(PGNLoader, StopsAtAnIllegalMoveWithTwoLogLines) {
    DevLogCapture log;
    PGNLoader::Stop stop;
    EXPECT_EQ(PGNLoader::MovesFromPGN("1. e4 e5 2. Ke3 Nc6", INT_MAX, &stop), (std::vector<Move>{e2e4, e7e5}));
    // The second line repeats the whole move text with its numbers removed, including the Nc6 that
    // was not reached, and ends in a space.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"illegal move in supplied pgn: Ke3 move index: 2",
                                                     "problematic pgn: e4 e5 Ke3 Nc6 "}));
    // The index counts plies from 0: e4 is 0, e5 is 1, so the refused Ke3 is 2.
    EXPECT_TRUE(stop.stopped);
    EXPECT_EQ(stop.token, "Ke3");
    EXPECT_EQ(stop.moveIndex, 2);
}

// A token that is not a move, or that fits no legal move or more than one, stops the read
// there: the moves before it are kept, and the stop says which token and why.
TEST(PGNLoader, UnreadableTokensEndTheRead) {
    // movesBefore serves twice, as the number of moves kept and as the index of the refused token.
    // These agree because the index starts at 0.
    struct Case {
        const char* pgn;
        const char* token;
        std::size_t movesBefore;
        const char* reason;
    };
    // The reason tells two kinds of failure apart. "e8=Q" and the blocked "O-O-O" are well formed
    // but fit no legal move, while "0-0" with zeros is not a move at all, even after 3. Bc4 Bc5
    // where "O-O" would be legal.
    const Case cases[] = {
        {"1. 0-0", "0-0", 0, "not a move"},
        {"1. Q", "Q", 0, "not a move"},
        {"1. e", "e", 0, "not a move"},
        {"1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. 0-0", "0-0", 6, "not a move"},
        {"1. e8=Q", "e8=Q", 0, "no legal move"},
        // Knights on b1 and f3 can both go to d2.
        {"1. Nf3 d5 2. d3 e5 3. Nd2", "Nd2", 4, "ambiguous: 2 legal moves"},
        {"1. e4 e5 2. Nqqqqf3", "Nqqqqf3", 2, "not a move"},
        {"1. e4 e5 2. Nf3x", "Nf3x", 2, "not a move"},
        {"1. e4 e5 2. Nf3Nc6", "Nf3Nc6", 2, "not a move"},
        {"1. e4 e5 2. nf3", "nf3", 2, "not a move"},
        {"1. e4 e5 2. Nf9", "Nf9", 2, "not a move"},
        {"1. e4 e5 2. xd5", "xd5", 2, "not a move"},
        {"1. e4 e5 2. --", "--", 2, "not a move"},
        {"1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. O-O-O", "O-O-O", 6, "no legal move"},
        // After 4. g7 Be7 a promotion must name its piece.
        {"1. h4 g5 2. hxg5 Nf6 3. g6 e6 4. g7 Be7 5. g8", "g8", 8, "not a move"},
        {"1. h4 g5 2. hxg5 Nf6 3. g6 e6 4. g7 Be7 5. g8=K", "g8=K", 8, "not a move"},
    };
    for (const Case& c : cases) {
        // A new capture and a new stop for each case, so that the count of log lines below does
        // not include those of earlier cases.
        DevLogCapture log;
        PGNLoader::Stop stop;
        EXPECT_EQ(PGNLoader::MovesFromPGN(c.pgn, INT_MAX, &stop).size(), c.movesBefore) << c.pgn;
        EXPECT_TRUE(stop.stopped) << c.pgn;
        EXPECT_EQ(stop.token, c.token) << c.pgn;
        EXPECT_EQ(stop.moveIndex, static_cast<int>(c.movesBefore)) << c.pgn;
        // Looks for a part of the reason, because the full text may go on: "ambiguous: 2 legal
        // moves" is followed by "fit it" in the command's output.
        EXPECT_NE(stop.reason.find(c.reason), std::string::npos) << c.pgn << ": " << stop.reason;
        EXPECT_EQ(log.Lines().size(), 2u) << c.pgn;
    }
}

// Black moves first in this position, at move 30. The bare king on e8 steps to d7, and White's
// long castling then puts the rook on d1, giving check along the open d-file, so the "+" is true
// as well as accepted.
TEST(PGNLoader, ReadsFromAGivenPosition) {
    Board board;
    board.LoadPosition("4k3/8/8/8/8/8/4P3/R3K2R b KQ - 0 30");
    EXPECT_EQ(PGNLoader::MovesFromPGN(board, "30... Kd7 31. O-O-O+ Kc6 32. e4"),
              (std::vector<Move>{M("e8", "d7"), M("e1", "c1", Move::Flag::Castling), M("d7", "c6"),
                                 M("e2", "e4", Move::Flag::PawnTwoForward)}));
}

// The limit counts plies, not full moves, and the game has 12 of them. A limit of 3 ends in the
// middle of move 2, after Nf3; 0 reads nothing, and a negative limit reads the whole game.
TEST(PGNLoader, MaxPlyCountLimitsTheMovesRead) {
    const std::string game = "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5";
    EXPECT_EQ(PGNLoader::MovesFromPGN(game, 10).size(), 10u);
    EXPECT_EQ(PGNLoader::MovesFromPGN(game, 3), (std::vector<Move>{e2e4, e7e5, g1f3}));
    EXPECT_TRUE(PGNLoader::MovesFromPGN(game, 0).empty());
    EXPECT_EQ(PGNLoader::MovesFromPGN(game, -1).size(), 12u);
}

// A result on its own counts as no moves rather than as an unreadable token, so neither text may
// leave a line in the log.
TEST(PGNLoader, EmptyTextGivesNoMoves) {
    DevLogCapture log;
    EXPECT_TRUE(PGNLoader::MovesFromPGN("").empty());
    EXPECT_TRUE(PGNLoader::MovesFromPGN("  *  ").empty());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
