// Moves in words, as a screen reader says them.
#include "ChessHelpers.h"
#include "core/FenUtility.h"
#include "notation/SpokenMove.h"

#include <gtest/gtest.h>

using testing_support::BoardFromFen;
using testing_support::FindMove;

// Looks up one move in each position and compares the whole sentence, so the order of its parts is
// fixed too: side, move, promotion, then check or mate.
TEST(SpokenMove, EveryKindOfMove) {
    struct Case {
        const char* fen;
        const char* move;
        const char* words;
    };
    // Checkmate replaces the word check instead of following it. In the third case the new queen
    // on d1 checks the king on h1 along the empty first rank.
    const Case cases[] = {
        {FenUtility::startFen, "g1f3", "White: knight to f3"},
        {"4k3/8/8/4p3/8/5N2/8/4K3 w - - 0 1", "f3e5", "White: knight takes pawn on e5"},
        {"4k3/8/8/8/8/8/3p4/7K b - - 0 1", "d2d1q", "Black: pawn to d1, becomes a queen, check"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "White: pawn takes pawn on d6, en passant"},
        {"3rk3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8n", "White: pawn takes rook on d8, becomes a knight"},
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "White: castles kingside"},
        {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", "Black: castles queenside"},
        {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", "h1h8", "White: rook to h8, check"},
        // Fool's mate.
        {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "d8h4", "Black: queen to h4, checkmate"},
    };
    for (const Case& c : cases) {
        // Describe gets the position before the move is made, with a captured piece still on the
        // board.
        Board board = BoardFromFen(c.fen);
        EXPECT_EQ(SpokenMove::Describe(board, FindMove(board, c.move)), c.words) << c.fen << " " << c.move;
    }
}
