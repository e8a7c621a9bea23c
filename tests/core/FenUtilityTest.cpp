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

TEST(FenUtility, EnPassantSquareBehindThePawnThatJustStepped) {
    const std::pair<const char*, int> cases[] = {
        {"4k3/8/8/8/4P3/8/8/4K3 b - e3", 5},
        {"4k3/8/8/8/4P3/8/8/4K3 b - -", 0},
        {"4k3/8/8/p7/8/8/8/4K3 w - a6", 1},
        {"4k3/8/8/8/7P/8/8/4K3 b - h3", 8},
    };
    for (const auto& [fen, file] : cases) EXPECT_EQ(FenUtility::PositionFromFen(fen).epFile, file) << fen;
}

TEST(FenUtility, SideToMove) {
    EXPECT_TRUE(FenUtility::PositionFromFen("8/8/8/8/8/8/8/8 w").whiteToMove);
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
        {"4k3/8/8/8/8/8/8/4K3 w - - 5 0", 5, 0},  // some writers number from 0
        {"4k3/8/8/8/8/8/8/4K3 w - - 262143 16777216", 262143, 33554430},
    };
    for (const Case& c : cases) {
        const LoadedPositionInfo info = FenUtility::PositionFromFen(c.fen);
        EXPECT_EQ(info.fiftyMoveCounter, c.fiftyMoveCounter) << c.fen;
        EXPECT_EQ(info.plyCount, c.plyCount) << c.fen;
    }
}

// The largest clock and full-move number the reader takes survive moves made and undone, and
// the writer's text of every position on the way reads back (both stop at their largest).
TEST(FenUtility, TheLargestCountersRoundTrip) {
    Board board;
    board.LoadPosition("4k3/8/8/8/8/8/8/R3K3 w - - 262143 16777216");
    const std::vector<Move> moves = {Move(0, 8), Move(60, 59), Move(8, 0)};
    for (const Move move : moves) {
        board.MakeMove(move, true);
        EXPECT_EQ(board.fiftyMoveCounter, Board::largestFiftyMoveCounter);
        Board reread;
        reread.LoadPosition(FenUtility::CurrentFen(board));
        EXPECT_EQ(FenUtility::CurrentFen(reread), FenUtility::CurrentFen(board));
    }
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) board.UnmakeMove(*move, true);
    EXPECT_EQ(FenUtility::CurrentFen(board), "4k3/8/8/8/8/8/8/R3K3 w - - 262143 16777216");
    EXPECT_EQ(board.currentGameState >> 14, static_cast<std::uint32_t>(Board::largestFiftyMoveCounter));
}

TEST(FenUtility, TheWriterFollowsTheBoard) {
    Board board;
    board.LoadStartPosition();
    board.MakeMove(Move(12, 28, Move::Flag::PawnTwoForward));
    EXPECT_EQ(FenUtility::CurrentFen(board), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    board.MakeMove(Move(62, 45));
    EXPECT_EQ(FenUtility::CurrentFen(board), "rnbqkb1r/pppppppp/5n2/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 1 2");
}

// Each error names the field (and, in the placement, the character) that is wrong.
TEST(FenUtility, MalformedTextIsAnErrorThatSaysWhere) {
    struct Case {
        const char* fen;
        std::vector<const char*> mentions;
    };
    const Case cases[] = {
        {"8/8/8/8/8/8/8/8", {"at least"}},
        {"", {"at least"}},
        // Placement: piece letters, digits 1 to 8, eight ranks of eight squares.
        {"rnbqkbnr/pppppppp/8/8/4x3/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {"field 1", "'x'", "character 24"}},
        {"9p/8/8/8/8/8/8/8 w", {"field 1", "'9'", "character 1"}},
        {"0/8/8/8/8/8/8/8 w", {"field 1", "'0'", "character 1"}},
        {"rrrrrrrr/8/8/8/8/8/8/8/R w", {"field 1", "'/'", "ninth rank"}},
        {"8/8/8/8/8/8/8/7KQ w", {"field 1", "'Q'", "runs off the board"}},
        {"8/8/8/8/8/8/8/7K1 w", {"field 1", "'1'", "runs off the board"}},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1", {"field 1", "rank 1 has 7 squares"}},
        {"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {"field 1", "rank 7 has 7 squares"}},
        {"8/8/8/8/8/8/8 w", {"field 1", "7 ranks"}},
        {"8//8/8/8/8/8/8 w", {"field 1", "rank 7 has 0 squares"}},
        {"3Pk3/8/8/8/8/8/8/4K3 w", {"field 1", "'P'", "character 2", "pawn on rank 8"}},
        {"4k3/8/8/8/8/8/8/p3K3 w", {"field 1", "'p'", "pawn on rank 1"}},
        // Side to move: w or b.
        {"8/8/8/8/8/8/8/8 W", {"field 2", "\"W\""}},
        {"8/8/8/8/8/8/8/8 white", {"field 2", "\"white\""}},
        {"8/8/8/8/8/8/8/8  w", {"field 2", "\"\""}},
        // Castling: "-" or K, Q, k, q each at most once.
        {"4k3/8/8/8/8/8/8/4K3 w KQx - 0 1", {"field 3", "'x'"}},
        {"4k3/8/8/8/8/8/8/4K3 w KK - 0 1", {"field 3", "'K' is given twice"}},
        {"4k3/8/8/8/8/8/8/4K3 w K- - 0 1", {"field 3", "'-'"}},
        {"4k3/8/8/8/8/8/8/4K3 w HAha - 0 1", {"field 3", "'H'"}},
        {"4k3/8/8/8/8/8/8/4K3 w  - 0 1", {"field 3", "empty"}},
        // En passant: "-" or the square on the capturing side's sixth rank, behind the pawn.
        {"8/8/8/8/8/8/8/8 w KQkq  0 1", {"field 4", "empty"}},
        {"4k3/8/8/8/4P3/8/8/4K3 b - x9", {"field 4", "\"x9\""}},
        {"4k3/8/8/8/4P3/8/8/4K3 b - e6", {"field 4", "\"e6\"", "rank 3"}},
        {"4k3/8/8/8/4P3/8/8/4K3 b - e3x", {"field 4", "\"e3x\""}},
        {"4k3/8/8/8/4P3/8/8/4K3 b - e", {"field 4", "\"e\""}},
        {"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", {"field 4", "'e'", "black pawn on e5"}},
        {"4k3/8/4n3/4p3/8/8/8/4K3 w - e6 0 1", {"field 4", "nothing on e6"}},
        {"4k3/8/8/8/4p3/8/8/4K3 b - e3 0 1", {"field 4", "white pawn on e4"}},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPPPP1P/RNBQKBNR b KQkq e3 0 1", {"field 4", "nothing on e3 or e2"}},
        {"rnb1kbnr/ppppqppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 2", {"field 4", "nothing on e6 or e7"}},
        // Counters: whole numbers that fit the board's counters.
        {"8/8/8/8/8/8/8/8 w - - 999999 1", {"field 5", "999999", "262143"}},
        {"8/8/8/8/8/8/8/8 w - - 262144 1", {"field 5", "262144"}},
        {"8/8/8/8/8/8/8/8 w - - x 1", {"field 5", "\"x\""}},
        {"8/8/8/8/8/8/8/8 w - - -1 1", {"field 5", "\"-1\""}},
        {"8/8/8/8/8/8/8/8 w - - +1 1", {"field 5", "\"+1\""}},
        {"8/8/8/8/8/8/8/8 w - -  1", {"field 5", "\"\""}},
        {"8/8/8/8/8/8/8/8 w - - 0 99999999999", {"field 6"}},
        {"8/8/8/8/8/8/8/8 w - - 0 16777217", {"field 6", "16777216"}},
        {"8/8/8/8/8/8/8/8 w - - 0 y", {"field 6", "\"y\""}},
        {"8/8/8/8/8/8/8/8 w - - 0 1 moves", {"field 7", "\"moves\""}},
        {"8/8/8/8/8/8/8/8 w - - 0 1  ", {}},  // space around the text is not a field
    };
    for (const Case& c : cases) {
        if (c.mentions.empty()) {
            EXPECT_NO_THROW(FenUtility::PositionFromFen(c.fen)) << c.fen;
            continue;
        }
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

// Positions no game reaches are refused where they are read, so the generator (which
// counts one check per kind of piece) and the fixed piece lists never meet them.
TEST(FenUtility, PositionsNoGameReachesAreAnErrorAndLeaveTheBoardEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        // More pieces than a side's pawns can have become: a promotion would overfill a list.
        {"7k/1P6/8/8/8/8/5NNN/NNNNKNNN w - - 0 1", "white has 1 pawn, 10 knights: 9 pawns and promoted pieces"},
        {"8/2PP4/8/7k/8/8/QQPPPPPP/QQQQQQQK w - - 0 1", "white has 8 pawns, 9 queens"},
        {"4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", "white has 9 pawns"},
        {"4k3/8/8/8/8/8/qqqqqqqq/qq2K3 w - - 0 1", "black has 0 pawns, 10 queens"},
        {"4k3/pppppppp/8/8/8/8/8/bbbbK3 w - - 0 1", "black has 8 pawns, 4 bishops"},
        {"4k3/8/8/8/8/8/8/K3K3 w - - 0 1", "white has 2 kings"},
        // The side not to move in check, the kings side by side.
        {"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1", "the black king is in check, but white is to move"},
        {"8/8/8/3k4/3K4/8/8/8 b - - 0 1", "the white king is in check, but black is to move"},
        {"4k3/3P4/8/8/8/8/8/4K3 w - - 0 1", "the black king is in check"},
        // Checks no move gives at once: two pawns, two knights, a pawn and a knight, three pieces.
        {"3qk3/3P1P2/8/8/8/8/8/4K3 b - - 0 1", "from a pawn on d7 and a pawn on f7, which no move gives at once"},
        {"4k3/8/8/8/3K4/1n3n2/8/8 w - - 0 1", "from a knight on f3 and a knight on b3"},
        {"4k3/8/8/4p3/3K4/1n6/8/8 w - - 0 1", "from a pawn on e5 and a knight on b3"},
        {"4k3/8/8/8/r2K3r/8/2n5/8 w - - 0 1", "from a knight on c2, a rook on a4 and a rook on h4"},
    };
    for (const auto& [fen, mention] : cases) {
        Board board;
        board.LoadStartPosition();
        try {
            board.LoadPosition(fen);
            ADD_FAILURE() << "no error for " << fen;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
        }
        for (int piece : board.Square) EXPECT_EQ(piece, Piece::None);
        EXPECT_TRUE(board.gameStateHistory.empty());
        EXPECT_EQ(board.currentGameState, 0u);
        for (int type : {Piece::Pawn, Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen}) {
            EXPECT_EQ(board.GetPieceList(type, 0).Count() + board.GetPieceList(type, 1).Count(), 0);
        }
    }
}

// What a game does reach stays readable: double checks with a slider in them, all eight
// promotions of a side, a side without its king, and the most moves a position can have.
TEST(FenUtility, PositionsAGameReachesAreRead) {
    const std::pair<const char*, int> cases[] = {
        {"4k3/8/8/8/r2K4/1n6/8/8 w - - 0 1", 5},        // knight and rook
        {"4k3/8/8/4p3/3K4/8/8/b7 w - - 0 1", 6},        // pawn and bishop
        {"4k3/8/8/8/r2K4/8/8/3r4 w - - 0 1", 4},        // two rooks (after a promotion)
        {"3k4/8/8/8/8/8/NNN5/NNNNKNNN w - - 0 1", 31},  // ten knights, no pawn
        {"R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1", 218},
        {"4k3/8/8/8/8/8/8/R7 w - - 0 1", 14},  // no white king
    };
    for (const auto& [fen, moves] : cases) {
        Board board;
        ASSERT_NO_THROW(board.LoadPosition(fen)) << fen;
        MoveGenerator generator;
        EXPECT_EQ(generator.GenerateMoves(board).size(), moves) << fen;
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
