// Reading and writing FEN, the counters of fields 5 and 6, and the errors of the reader.
#include "core/Board.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "core/Piece.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(FenUtility, WritesBackWhatItRead) {
    const char* fens[] = {
        FenUtility::startFen,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
        "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1",
        "rnbqkbnr/pp1ppppp/8/2pP4/8/8/PPP1PPPP/RNBQKBNR w Kq c6 0 3",
        "4k3/8/8/8/8/8/8/4K3 b - - 37 61",
    };
    for (const char* fen : fens) {
        Board board;
        board.LoadPosition(fen);
        EXPECT_EQ(FenUtility::CurrentFen(board), fen);
    }
}

TEST(FenUtility, TwoFieldsAreEnough) {
    const LoadedPositionInfo info = FenUtility::PositionFromFen("8/8/8/8/8/8/8/8 w");
    for (int piece : info.squares) EXPECT_EQ(piece, Piece::None);
    EXPECT_TRUE(info.whiteToMove);
    EXPECT_TRUE(info.whiteCastleKingside && info.whiteCastleQueenside && info.blackCastleKingside &&
                info.blackCastleQueenside);
    EXPECT_EQ(info.epFile, 0);
    EXPECT_EQ(info.plyCount, 0);
    EXPECT_EQ(info.fiftyMoveCounter, 0);
}

TEST(FenUtility, CastlingLettersAnywhereInTheField) {
    struct Case {
        const char* field;
        bool K, Q, k, q;
    };
    const Case cases[] = {
        {"-", false, false, false, false},
        {"kq", false, false, true, true},
        {"KkQq", true, true, true, true},
        {"Q", false, true, false, false},
    };
    for (const Case& c : cases) {
        const LoadedPositionInfo info = FenUtility::PositionFromFen(std::string("4k3/8/8/8/8/8/8/4K3 w ") + c.field);
        EXPECT_EQ(info.whiteCastleKingside, c.K) << c.field;
        EXPECT_EQ(info.whiteCastleQueenside, c.Q) << c.field;
        EXPECT_EQ(info.blackCastleKingside, c.k) << c.field;
        EXPECT_EQ(info.blackCastleQueenside, c.q) << c.field;
    }
}

TEST(FenUtility, EnPassantFileFromTheLetterOnly) {
    const std::pair<const char*, int> cases[] = {
        {"4k3/8/8/8/4P3/8/8/4K3 b - e3", 5},
        {"4k3/8/8/8/4P3/8/8/4K3 b - e6", 5},  // the rank is not read: black captures on e3
        {"4k3/8/8/8/4P3/8/8/4K3 b - -", 0},
        {"4k3/8/8/8/4P3/8/8/4K3 b - x9", 0},
        {"4k3/8/8/p7/8/8/8/4K3 w - a6", 1},
        {"4k3/8/8/8/7P/8/8/4K3 b - h3", 8},
    };
    for (const auto& [fen, file] : cases) EXPECT_EQ(FenUtility::PositionFromFen(fen).epFile, file) << fen;
}

TEST(FenUtility, OnlyALowerCaseWIsWhiteToMove) {
    EXPECT_TRUE(FenUtility::PositionFromFen("8/8/8/8/8/8/8/8 w").whiteToMove);
    EXPECT_FALSE(FenUtility::PositionFromFen("8/8/8/8/8/8/8/8 W").whiteToMove);
    EXPECT_FALSE(FenUtility::PositionFromFen("8/8/8/8/8/8/8/8 b").whiteToMove);
}

TEST(FenUtility, HalfMoveClockAndFullMoveNumber) {
    struct Case {
        const char* fen;
        int fiftyMoveCounter;
        int plyCount;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0, 0},
        {"4k3/8/8/8/8/8/8/4K3 b - - 0 1", 0, 1},
        {"4k3/8/8/8/8/8/8/4K3 w - - 12 30", 12, 58},
        {"4k3/8/8/8/8/8/8/4K3 b - - 12 30", 12, 59},
        {"4k3/8/8/8/8/8/8/4K3 b - - 3", 3, 1},
        {"4k3/8/8/8/8/8/8/4K3 w - - x y", 0, 0},   // not numbers: as if absent
        {"4k3/8/8/8/8/8/8/4K3 w - - 5 0", 5, 0},   // some writers number from 0
    };
    for (const Case& c : cases) {
        const LoadedPositionInfo info = FenUtility::PositionFromFen(c.fen);
        EXPECT_EQ(info.fiftyMoveCounter, c.fiftyMoveCounter) << c.fen;
        EXPECT_EQ(info.plyCount, c.plyCount) << c.fen;
    }
}

TEST(FenUtility, TheWriterFollowsTheBoard) {
    Board board;
    board.LoadStartPosition();
    board.MakeMove(Move(12, 28, Move::Flag::PawnTwoForward));
    EXPECT_EQ(FenUtility::CurrentFen(board), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    board.MakeMove(Move(62, 45));
    EXPECT_EQ(FenUtility::CurrentFen(board), "rnbqkb1r/pppppppp/5n2/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 1 2");
}

TEST(FenUtility, MalformedTextIsAnErrorThatSaysWhere) {
    struct Case {
        const char* fen;
        std::vector<const char*> mentions;
    };
    const Case cases[] = {
        {"8/8/8/8/8/8/8/8", {"at least"}},
        {"", {"at least"}},
        {"rnbqkbnr/pppppppp/8/8/4x3/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {"field 1", "'x'", "character 24"}},
        {"9p/8/8/8/8/8/8/8 w", {"field 1", "'p'", "runs off the board"}},
        {"rrrrrrrr/8/8/8/8/8/8/8/R w", {"field 1", "'R'", "runs off the board"}},
        {"3Pk3/8/8/8/8/8/8/4K3 w", {"field 1", "'P'", "character 2", "pawn on rank 8"}},
        {"4k3/8/8/8/8/8/8/p3K3 w", {"field 1", "'p'", "pawn on rank 1"}},
        {"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", {"field 4", "'e'", "black pawn on e5"}},
        {"4k3/8/4n3/4p3/8/8/8/4K3 w - e6 0 1", {"field 4", "nothing on e6"}},
        {"4k3/8/8/8/4p3/8/8/4K3 b - e3 0 1", {"field 4", "white pawn on e4"}},
        {"8/8/8/8/8/8/8/7KQ w", {"field 1", "'Q'", "runs off the board"}},
        {"8/8/8/8/8/8/8/8 w KQkq  0 1", {"field 4", "empty"}},
        {"8/8/8/8/8/8/8/8 w - - 999999 1", {"field 5", "999999"}},
        {"8/8/8/8/8/8/8/8 w - - 0 99999999999", {"field 6"}},
    };
    for (const Case& c : cases) {
        try {
            FenUtility::PositionFromFen(c.fen);
            ADD_FAILURE() << "no error for " << c.fen;
        } catch (const std::invalid_argument& e) {
            for (const char* mention : c.mentions) {
                EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << c.fen << ": " << e.what();
            }
        }
    }
}

TEST(FenUtility, MorePiecesThanAListHoldsIsAnErrorAndLeavesTheBoardEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", "too many 'P'"},
        {"4k3/8/8/8/8/8/qqqqqqqq/qq2K3 w - - 0 1", "too many 'q'"},
        {"4k3/8/8/NNNNNNNN/8/8/NNN5/4K3 w - - 0 1", "too many 'N'"},
        {"4k3/8/8/8/8/8/8/K3K3 w - - 0 1", "too many 'K' (at most 1 fit), the next one on e1"},
    };
    for (const auto& [fen, mention] : cases) {
        Board board;
        board.LoadStartPosition();
        try {
            board.LoadPosition(fen);
            ADD_FAILURE() << "no error for " << fen;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("field 1"), std::string::npos) << e.what();
        }
        for (int piece : board.Square) EXPECT_EQ(piece, Piece::None);
        EXPECT_TRUE(board.gameStateHistory.empty());
        EXPECT_EQ(board.currentGameState, 0u);
        for (int type : {Piece::Pawn, Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen}) {
            EXPECT_EQ(board.GetPieceList(type, 0).Count() + board.GetPieceList(type, 1).Count(), 0);
        }
    }
}

TEST(FenUtility, AFailedLoadEmptiesTheBoard) {
    Board board;
    board.LoadStartPosition();
    EXPECT_THROW(board.LoadPosition("rnbqkbnr/ppppzppp/8/8/8/8/PPPPPPPP/RNBQKBNR w"), std::invalid_argument);
    for (int piece : board.Square) EXPECT_EQ(piece, Piece::None);
    EXPECT_TRUE(board.gameStateHistory.empty());
    EXPECT_TRUE(board.RepetitionPositionHistory.empty());
    EXPECT_EQ(board.pawns[0].Count(), 0);
}

}  // namespace
