// The legal generator: the exact move order, checks, pins, castling, en passant,
// captures-only generation and the promotion modes.
#include "core/Board.h"
#include "core/BoardRepresentation.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// "e2-e4", with "/q", "/n", "/r", "/b" for promotions, "/ep" and "/castle" for the flags.
std::string Describe(Move move) {
    // The flag value is the index, so the entries must stay in the order of the Move flags. Flag
    // 7, the pawn's double step, has an empty suffix, which is why "e2-e4" looks like any quiet
    // move.
    static const char* const suffix[] = {"", "/ep", "/castle", "/q", "/n", "/r", "/b", ""};
    return move.Name() + suffix[move.MoveFlag()];
}

// Each call uses a new board and a new generator, so no state passes from one position to the
// next. The names keep the generator's order, which lets the order tests compare whole lists.
std::vector<std::string> Generate(const std::string& fen, bool quiets = true,
                                  MoveGenerator::PromotionMode mode = MoveGenerator::PromotionMode::All) {
    Board board;
    board.LoadPosition(fen);
    MoveGenerator generator;
    // The mode has to be set before GenerateMoves runs, as the list is built in that call.
    generator.promotionsToGenerate = mode;
    std::vector<std::string> names;
    for (const Move move : generator.GenerateMoves(board, quiets)) names.push_back(Describe(move));
    return names;
}

bool Contains(const std::vector<std::string>& moves, const std::string& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

TEST(MoveGenerator, StartPositionOrder) {
    // Only knights and pawns can move here, so the list starts with the knights. Pawns go from the
    // a-file to the h-file, each with its single step before its double step.
    const std::vector<std::string> expected = {
        "b1-a3", "b1-c3", "g1-f3", "g1-h3", "a2-a3", "a2-a4", "b2-b3", "b2-b4", "c2-c3", "c2-c4",
        "d2-d3", "d2-d4", "e2-e3", "e2-e4", "f2-f3", "f2-f4", "g2-g3", "g2-g4", "h2-h3", "h2-h4",
    };
    EXPECT_EQ(Generate(FenUtility::startFen), expected);
}

// Kings first (castling right after its step), then rooks, bishops, queens, knights and pawns,
// ray by ray, near squares first; a pawn pushes, then captures west then east.
TEST(MoveGenerator, OrderOfAMixedPosition) {
    const std::vector<std::string> expected = {
        "e1-e2",    "e1-d1",   "e1-f1",   "e1-g1/castle", "e1-d2",   "e1-f2",   "h1-h2",   "h1-h3",   "h1-h4",
        "h1-h5",    "h1-h6",   "h1-h7",   "h1-h8",        "h1-g1",   "h1-f1",   "c4-b5",   "c4-a6",   "c4-d3",
        "c4-e2",    "c4-f1",   "c4-d5",   "c4-b3",        "c4-a2",   "b1-a3",   "b1-c3",   "b1-d2",   "e5-e6",
        "e5-d6/ep", "a7-a8/q", "a7-a8/n", "a7-a8/r",      "a7-a8/b", "a7-b8/q", "a7-b8/n", "a7-b8/r", "a7-b8/b",
    };
    EXPECT_EQ(Generate("1r2k3/P7/8/3pP3/2B5/8/8/1N2K2R w K d6 0 1"), expected);
}

TEST(MoveGenerator, CountsOfKnownPositions) {
    struct Case {
        const char* what;
        const char* fen;
        int count;
    };
    // In the double check the knight on f3 and the rook on h1 both attack e1. The knight also
    // covers d2, the rook covers f1 and, through the king, d1, which leaves e2 and f2. Mate and
    // stalemate both give an empty list, so the count alone cannot tell them apart.
    const Case cases[] = {
        {"double check: only the king moves", "4k3/8/8/8/8/5n2/8/R3K2r w Q - 0 1", 2},
        {"the most moves known", "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1", 218},
        {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 48},
        {"mate", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", 0},
        {"stalemate", "k7/8/1Q6/8/8/8/8/7K b - - 0 1", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Generate(c.fen).size(), static_cast<std::size_t>(c.count)) << c.what;
}

TEST(MoveGenerator, PinnedPieces) {
    // The knight on e2 is pinned by the rook on e8: no knight moves at all.
    const auto knight = Generate("4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1");
    EXPECT_TRUE(std::none_of(knight.begin(), knight.end(), [](const std::string& m) { return m.rfind("e2", 0) == 0; }));

    // The rook on e4 is pinned along the file: it may move on the file and take the pinner.
    const auto rook = Generate("4r1k1/8/8/8/4R3/8/8/4K3 w - - 0 1");
    std::vector<std::string> rookMoves;
    for (const auto& m : rook)
        if (m.rfind("e4", 0) == 0) rookMoves.push_back(m);
    EXPECT_EQ(rookMoves, (std::vector<std::string>{"e4-e5", "e4-e6", "e4-e7", "e4-e8", "e4-e3", "e4-e2"}));

    // A pinned piece cannot answer a check from elsewhere.
    const auto inCheck = Generate("4r1k1/8/8/8/4R3/8/8/r3K3 w - - 0 1");
    EXPECT_TRUE(
        std::none_of(inCheck.begin(), inCheck.end(), [](const std::string& m) { return m.rfind("e4", 0) == 0; }));
}

TEST(MoveGenerator, TheKingCannotStepBackAlongTheCheckingRay) {
    const auto moves = Generate("4r1k1/8/8/8/8/8/4K3/8 w - - 0 1");
    // While the king stands on e2 it shields e1 from the rook on e8. The attack has to be carried
    // on past the king's square, or this step would look legal.
    EXPECT_FALSE(Contains(moves, "e2-e1"));
    EXPECT_FALSE(Contains(moves, "e2-e3"));
    EXPECT_TRUE(Contains(moves, "e2-d1"));
}

TEST(MoveGenerator, Castling) {
    struct Case {
        const char* what;
        const char* fen;
        bool kingside;
        bool queenside;
    };
    // The king passes f1 or d1 and lands on g1 or c1, so those squares must be both empty and not
    // attacked. On b1 the rules differ: only the queenside rook crosses it, so a piece there
    // blocks castling but an attack on it does not matter.
    const Case cases[] = {
        {"both free", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", true, true},
        {"in check", "r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq - 0 1", false, false},
        {"step squares attacked", "r3k2r/8/8/8/8/1b5b/8/R3K2R w KQkq - 0 1", false, false},
        {"step squares occupied", "r3k2r/8/8/8/8/8/8/R2NKN1R w KQkq - 0 1", false, false},
        {"target squares attacked", "r3k2r/8/8/8/8/4b3/8/R3K2R w KQkq - 0 1", false, false},
        {"target squares occupied", "r3k2r/8/8/8/8/8/8/R1N1K1NR w KQkq - 0 1", false, false},
        {"b1 occupied", "r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1", true, false},
        {"b1 attacked", "r3k2r/8/8/8/8/n7/8/R3K2R w KQkq - 0 1", true, true},
        {"no rights", "r3k2r/8/8/8/8/8/8/R3K2R w kq - 0 1", false, false},
        {"black, both free", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", true, true},
        // Rights read from a FEN without the pieces: castling would move what is not there.
        {"no rook on h1 or a1", "r3k2r/8/8/8/8/8/8/4K3 w KQkq - 0 1", false, false},
        {"a knight on h1", "r3k2r/8/8/8/8/8/8/R3K2N w KQkq - 0 1", false, true},
        {"the king off e8", "r2k3r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", false, false},
    };
    for (const Case& c : cases) {
        const auto moves = Generate(c.fen);
        // The expected flags apply to the side to move, which is read from the FEN because the
        // target squares lie on rank 1 or rank 8 accordingly.
        const bool white = std::string(c.fen).find(" w ") != std::string::npos;
        // The suffix is part of the match, so an ordinary king step such as d8-c8 in the last case
        // does not count. The start square is left out, so castling from a wrong square would be
        // noticed.
        const auto castles = [&](const char* target) {
            return std::any_of(moves.begin(), moves.end(), [&](const std::string& m) {
                return m.find(std::string("-") + target + "/castle") != std::string::npos;
            });
        };
        EXPECT_EQ(castles(white ? "g1" : "g8"), c.kingside) << c.what;
        EXPECT_EQ(castles(white ? "c1" : "c8"), c.queenside) << c.what;
    }
}

TEST(MoveGenerator, EnPassant) {
    struct Case {
        const char* what;
        const char* fen;
        const char* capture;
        bool generated;
    };
    // The captured pawn does not stand on the target square, so two squares empty at once. With
    // the king on a5 and the rook on h5, neither pawn is pinned alone, but taking on d6 clears
    // both d5 and e5 and opens the rank. For the same reason a capture landing on d3 can answer a
    // check given by the pawn on d4.
    const Case cases[] = {
        {"plain", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5-d6/ep", true},
        {"opens the rank to a rook", "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1", "e5-d6/ep", false},
        {"opens the rank, black to move", "8/8/8/8/k2Pp2Q/8/8/3K4 b - d3 0 1", "e4-d3/ep", false},
        {"opens the diagonal through the captured pawn", "7k/5b2/8/3pP3/8/8/K7/8 w - d6 0 1", "e5-d6/ep", false},
        {"the diagonal is blocked", "7k/5b2/4p3/3pP3/8/8/K7/8 w - d6 0 1", "e5-d6/ep", true},
        {"the pawn itself is pinned on the diagonal", "7k/6b1/8/3pP3/8/8/8/K7 w - d6 0 1", "e5-d6/ep", false},
        {"takes the pawn that gives check", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", "e4-d3/ep", true},
        {"another piece gives check", "8/8/8/8/k2Pp3/8/8/R3K3 b - d3 0 1", "e4-d3/ep", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Contains(Generate(c.fen), c.capture), c.generated) << c.what;
    // The other moves must survive the refused capture: five king steps, with b3 still shielded by
    // the pawn on d5, and the push e5-e6.
    EXPECT_EQ(Generate("7k/5b2/8/3pP3/8/8/K7/8 w - d6 0 1").size(), 6u);
}

// The reader refuses a position with the side not to move in check, but a pseudo-legal move
// made without its test reaches one. The opponent's king is never taken: the piece lists have
// no room for a king, so such a move could not be made.
TEST(MoveGenerator, TheOpponentKingIsNeverCaptured) {
    struct Case {
        const char* fen;       // black to move
        const char* kingStep;  // the black king steps into check
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/4R3/4K3 b - - 0 1", "e8e7"},
        {"8/8/8/3k4/8/3K4/8/8 b - - 0 1", "d5d4"},
        {"4k3/8/3P4/8/8/8/8/4K3 b - - 0 1", "e8e7"},
        {"4k3/8/8/3N4/8/8/8/4K3 b - - 0 1", "e8e7"},
    };
    for (const Case& c : cases) {
        Board board;
        board.LoadPosition(c.fen);
        const std::string step = c.kingStep;
        const int from = BoardRepresentation::IndexFromCoord(step[0] - 'a', step[1] - '1');
        const int to = BoardRepresentation::IndexFromCoord(step[2] - 'a', step[3] - '1');
        board.MakeMove(Move(from, to), true);
        MoveGenerator generator;
        for (const Move move : generator.GenerateMoves(board))
            EXPECT_NE(move.TargetSquare(), to) << c.fen << " " << move.Name();
    }
}

// A side without its king (a study) is never in check and has nothing pinned: its pieces
// move freely, whatever stands on a1 or attacks it.
TEST(MoveGenerator, ASideWithoutAKingMovesItsOtherPieces) {
    struct Case {
        const char* fen;
        std::size_t moves;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/R7 w - - 0 1", 14},    {"4k3/8/8/8/8/8/8/8 w - - 0 1", 0},
        {"R6q/8/8/8/8/8/8/4K3 b - - 0 1", 21},    // a8 "checks" a1 along the file
        {"4k3/8/8/8/8/8/8/N6r w - - 0 1", 2},     // the knight on a1 is no king in check
        {"4k3/8/8/8/8/8/1p6/N7 w - - 0 1", 2},    // nor checked by a pawn
        {"4k3/8/8/8/8/1n6/8/B7 w - - 0 1", 7},    // or by a knight
        {"4k3/8/8/4b3/8/8/1N6/8 w - - 0 1", 4},   // b2 is not pinned against a1
        {"7k/6q1/8/3pP3/8/8/8/8 w - d6 0 1", 2},  // nor e5, and it may take en passant
    };
    for (const Case& c : cases) EXPECT_EQ(Generate(c.fen).size(), c.moves) << c.fen;
}

TEST(MoveGenerator, GenerationLeavesTheBoardAsItWas) {
    Board board;
    board.LoadPosition("7k/5b2/8/3pP3/8/8/K7/8 w - d6 0 1");
    // In this position the en passant capture is refused because of what it would uncover. If the
    // generator empties squares to find that out, it has to restore them. Only Square is compared
    // here, not the rest of the board's state.
    const auto before = board.Square;
    MoveGenerator generator;
    generator.GenerateMoves(board);
    EXPECT_EQ(board.Square, before);
}

TEST(MoveGenerator, CapturesOnly) {
    const auto moves = Generate("r3k2r/1P6/8/3pP3/8/8/6P1/R3K2R w KQkq d6 0 1", false);
    const std::vector<std::string> expected = {"a1-a8",   "h1-h8",   "e5-d6/ep", "b7-a8/q",
                                               "b7-a8/n", "b7-a8/r", "b7-a8/b"};
    EXPECT_EQ(moves, expected);
}

TEST(MoveGenerator, PromotionModes) {
    const char* fen = "8/4P3/8/8/8/8/k7/4K3 w - - 0 1";
    auto promotions = [&](MoveGenerator::PromotionMode mode) {
        std::vector<std::string> found;
        for (const auto& m : Generate(fen, true, mode))
            if (m.rfind("e7-e8", 0) == 0) found.push_back(m);
        return found;
    };
    EXPECT_EQ(promotions(MoveGenerator::PromotionMode::All),
              (std::vector<std::string>{"e7-e8/q", "e7-e8/n", "e7-e8/r", "e7-e8/b"}));
    EXPECT_EQ(promotions(MoveGenerator::PromotionMode::QueenAndKnight),
              (std::vector<std::string>{"e7-e8/q", "e7-e8/n"}));
    EXPECT_EQ(promotions(MoveGenerator::PromotionMode::QueenOnly), (std::vector<std::string>{"e7-e8/q"}));
}

TEST(MoveGenerator, InCheckAfterGenerating) {
    Board board;
    MoveGenerator generator;
    board.LoadPosition("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
    // Mate is an empty list together with InCheck(). The flag describes the latest generation, so
    // it is read only after GenerateMoves.
    EXPECT_TRUE(generator.GenerateMoves(board).empty());
    EXPECT_TRUE(generator.InCheck());
    board.LoadStartPosition();
    // The same generator is used again on purpose: the check found in the mate position must not
    // carry over.
    generator.GenerateMoves(board);
    EXPECT_FALSE(generator.InCheck());
    // A right is not the same as a possible move. The squares between king and rooks are occupied
    // in the start position, yet both rights are reported.
    EXPECT_TRUE(generator.HasKingsideCastleRight());
    EXPECT_TRUE(generator.HasQueensideCastleRight());
}

TEST(MoveGenerator, AttackMapsOfTheOpponent) {
    Board board;
    board.LoadStartPosition();
    MoveGenerator generator;
    generator.GenerateMoves(board);
    // Black pawns on rank 7 attack all of rank 6.
    EXPECT_EQ(generator.opponentPawnAttackMap, 0x0000FF0000000000ull);
    // White is to move, so the maps belong to Black. The mask keeps the low 32 bits, ranks 1 to 4,
    // which no black piece reaches yet; rank 5 is not tested.
    EXPECT_EQ(generator.opponentAttackMap & 0xFFFFFFFFull, 0u);
}

}  // namespace
