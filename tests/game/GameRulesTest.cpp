// The end-of-game test and the result texts, from positions given as FEN.
#include "ChessHelpers.h"
#include "game/GameRules.h"
#include "game/ResultText.h"

#include <gtest/gtest.h>
#include <ostream>

// Checks the end-of-game rules and the result texts from tables of cases, without a window or a
// running game. Each table row is a small struct that a parameterised test turns into one
// googletest case: a FEN becomes a Board, the rule is asked, and the Result is compared.
// Repetition has a test of its own, because a FEN carries no earlier positions and moves have to
// be played. PrintTo stands outside the unnamed namespace, where googletest can find it by
// argument lookup, so that a failed comparison prints a result's name.
void PrintTo(Result result, std::ostream* out) { *out << ResultName(result); }

namespace {

using testing_support::BoardFromFen;
using testing_support::FindMove;

struct StateCase {
    // Becomes the last part of the test's name through the lambda below the table, so it has to be
    // unique there and made of letters, digits or underscores.
    const char* name;
    const char* fen;
    Result expected;
};

class GameStateTest : public ::testing::TestWithParam<StateCase> {};

// The board comes straight from the FEN with no move played, so a row's result rests on that
// position and its counters alone.
TEST_P(GameStateTest, ResultOfThePosition) {
    Board board = BoardFromFen(GetParam().fen);
    EXPECT_EQ(GameRules::GetGameState(board, false), GetParam().expected) << GetParam().fen;
}

// The fifth FEN field counts half-moves since a capture or pawn move: 100 gives the fifty-move
// draw, 99 does not, and mate comes before the draw when both hold. With bishops the square colour
// decides: c1, b4 and a3 are all dark, so no mate is possible, while b5 is light and the game goes
// on.
INSTANTIATE_TEST_SUITE_P(
    Positions, GameStateTest,
    ::testing::Values(
        StateCase{"FoolsMate", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", Result::WhiteIsMated},
        StateCase{"BackRankMate", "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 40", Result::BlackIsMated},
        StateCase{"MateOnTheHundredthHalfMove", "R5k1/5ppp/8/8/8/8/8/6K1 b - - 100 80", Result::BlackIsMated},
        StateCase{"Stalemate", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", Result::Stalemate},
        StateCase{"FiftyMoveRule", "8/8/8/4k3/8/8/R7/4K3 w - - 100 80", Result::FiftyMoveRule},
        StateCase{"OneHalfMoveShortOfFifty", "8/8/8/4k3/8/8/R7/4K3 w - - 99 80", Result::Playing},
        StateCase{"BareKings", "8/8/8/4k3/8/8/8/4K3 w - - 0 1", Result::InsufficientMaterial},
        StateCase{"KnightAgainstKing", "8/8/8/4k3/8/8/8/3NK3 w - - 0 1", Result::InsufficientMaterial},
        StateCase{"BishopAgainstKing", "8/8/8/4k3/8/8/8/2B1K3 w - - 0 1", Result::InsufficientMaterial},
        // Knight against bishop or knight can still be mated (k1K5/b7/8/1N6 w: Nc7 mates).
        StateCase{"KnightAgainstBishop", "k1K5/b7/8/1N6/8/8/8/8 w - - 0 1", Result::Playing},
        StateCase{"KnightAgainstKnight", "8/8/8/2n1k3/8/8/8/3NK3 w - - 0 1", Result::Playing},
        StateCase{"BishopsOnOneColour", "8/8/8/4k3/1b6/8/8/2B1K3 w - - 0 1", Result::InsufficientMaterial},
        StateCase{"ThreeBishopsOnOneColour", "8/8/8/4k3/1b6/B7/8/2B1K3 w - - 0 1", Result::InsufficientMaterial},
        StateCase{"BishopsOnBothColours", "8/8/8/1b2k3/8/8/8/2B1K3 w - - 0 1", Result::Playing},
        StateCase{"TwoKnights", "8/8/8/4k3/8/8/8/2NNK3 w - - 0 1", Result::Playing},
        StateCase{"BishopAndKnightMateABareKing", "8/8/8/4k3/8/8/8/2BNK3 w - - 0 1", Result::Playing},
        StateCase{"RookAgainstKing", "8/8/8/4k3/8/8/8/R3K3 w - - 0 1", Result::Playing},
        StateCase{"PawnAgainstKing", "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1", Result::Playing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameStateTest, ThreefoldRepetitionNeedsThreeOccurrences) {
    // The FEN grants no castling rights, so moving king and rook loses none and the same position
    // can really come back.
    Board board = BoardFromFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    const char* shuffle[] = {"a1a2", "e8d8", "a2a1", "d8e8"};
    // FindMove looks the move up on the board as it now stands, so each move is made before the
    // next is sought. Four half-moves bring back the pieces and the side to move.
    for (const char* move : shuffle) board.MakeMove(FindMove(board, move));
    EXPECT_EQ(GameRules::GetGameState(board, false), Result::Playing) << "the start position twice";
    for (const char* move : shuffle) board.MakeMove(FindMove(board, move));
    // The start counts as the first occurrence, and the two rounds of the shuffle add the second
    // and third.
    EXPECT_EQ(GameRules::GetGameState(board, false), Result::Repetition);
}

struct TimeOutCase {
    const char* fen;
    // Names the side whose clock ran out. White is to move in all the rows, so this flag and not
    // the turn picks the loser.
    bool whiteRanOut;
    Result expected;
};

class TimeOutTest : public ::testing::TestWithParam<TimeOutCase> {};

TEST_P(TimeOutTest, WinOnTimeUnlessTheOtherSideHasOnlyItsKing) {
    const Board board = BoardFromFen(GetParam().fen);
    EXPECT_EQ(GameRules::TimeOut(board, GetParam().whiteRanOut), GetParam().expected) << GetParam().fen;
}

// The same position gives different results by flag: with a white pawn against a bare king, white
// running out is a draw, but black running out loses.
INSTANTIATE_TEST_SUITE_P(
    Clocks, TimeOutTest,
    ::testing::Values(TimeOutCase{"4k3/4p3/8/8/8/8/8/4K3 w - - 0 1", true, Result::WhiteOutOfTime},
                      TimeOutCase{"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", true, Result::TimeOutAgainstLoneKing},
                      TimeOutCase{"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", false, Result::BlackOutOfTime},
                      TimeOutCase{"4k3/4p3/8/8/8/8/8/4K3 w - - 0 1", false, Result::TimeOutAgainstLoneKing},
                      // A knight against a bishop can mate, so running out against it loses.
                      TimeOutCase{"k1K5/b7/8/1N6/8/8/8/8 w - - 0 1", true, Result::WhiteOutOfTime},
                      TimeOutCase{"k1K5/b7/8/1N6/8/8/8/8 w - - 0 1", false, Result::BlackOutOfTime}));

struct TextCase {
    Result result;
    // The bracketed second line is set at three quarters of this size: 36 gives 27, and 30 gives
    // 22.5.
    float fontSize;
    const char* expected;
};

class ResultTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ResultTextTest, TextOfTheResultLine) {
    EXPECT_EQ(ResultText::For(GetParam().result, GetParam().fontSize), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Results, ResultTextTest,
    ::testing::Values(
        TextCase{Result::Playing, 36, ""}, TextCase{Result::WhiteIsMated, 36, "Checkmate!"},
        TextCase{Result::BlackIsMated, 36, "Checkmate!"},
        TextCase{Result::Stalemate, 36, "Draw<color=#787878> <size=27>\n(Stalemate)"},
        TextCase{Result::Repetition, 36, "Draw<color=#787878> <size=27>\n(3-fold repetition)"},
        TextCase{Result::FiftyMoveRule, 36, "Draw<color=#787878> <size=27>\n(50 move rule)"},
        TextCase{Result::InsufficientMaterial, 30, "Draw<color=#787878> <size=22.5>\n(Insufficient material)"},
        TextCase{Result::WhiteOutOfTime, 36, "Time out<color=#787878> <size=27>\n(Black wins on time)"},
        TextCase{Result::BlackOutOfTime, 36, "Time out<color=#787878> <size=27>\n(White wins on time)"},
        TextCase{Result::TimeOutAgainstLoneKing, 36, "Draw<color=#787878> <size=27>\n(Time out against a lone king)"}));

}  // namespace
