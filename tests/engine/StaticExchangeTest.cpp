// The static exchange on captures whose outcome is worked out by hand: undefended and
// defended pieces, batteries behind the first attacker, a king that may only take last,
// en passant and promotions.
#include "ChessHelpers.h"
#include "engine/StaticExchange.h"

#include <gtest/gtest.h>

using testing_support::BoardFromFen;
using testing_support::FindMove;

TEST(StaticExchange, HandWorkedCaptures) {
    struct Case {
        const char* fen;
        const char* move;
        // The net gain of the side that moves, with a pawn at 100, a bishop at 320, a rook at 500
        // and a queen at 900. The sums list gains and losses in the order of the captures.
        int expected;
        const char* why;
    };
    // Either side may stop when going on would cost more. Against two rooks on the d-file, Rxd6
    // Rxd6 stands at 100 - 500 = -400; Qxd6 Rxd6 would add 500 - 900 and make it -800, so White
    // leaves it at -400. A promotion gains 800, the queen less the pawn: 500 + 800 when it takes a
    // rook, 800 - 900 when the new queen is lost.
    const Case cases[] = {
        {"4k3/8/8/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", 100, "an undefended pawn"},
        {"4k3/4p3/3p4/8/8/8/8/3QK3 w - - 0 1", "d1d6", 100 - 900, "a pawn guarded by a pawn costs the queen"},
        {"4k3/4p3/3p4/8/8/8/3R4/3QK3 w - - 0 1", "d2d6", 100 - 500 + 100,
         "rook takes, pawn takes back, the queen behind the rook takes that pawn"},
        {"3rk3/8/3p4/8/8/8/3R4/3QK3 w - - 0 1", "d2d6", 100,
         "rook takes, rook takes back, the queen behind the rook takes back again"},
        {"3rk3/3r4/3p4/8/8/8/3R4/3QK3 w - - 0 1", "d2d6", 100 - 500,
         "two rooks stand behind the pawn: taking loses the exchange"},
        {"4k3/8/8/8/8/8/3pK3/8 w - - 0 1", "e2d2", 100, "the king may take an undefended pawn"},
        {"4k3/8/8/8/8/8/3p4/3RK3 w - - 0 1", "d1d2", 100, "a rook takes a pawn nothing guards"},
        {"4k3/8/8/8/8/2b5/3p4/3RK3 w - - 0 1", "d1d2", 100 - 500 + 320,
         "the bishop takes the rook back and the king the bishop"},
        {"3rk3/8/8/8/8/2b5/3p4/3RK3 w - - 0 1", "d1d2", 100 - 500,
         "the king may not take the bishop while the rook behind it guards the square"},
        {"4k3/8/8/3Pp3/8/8/8/4K3 w - e6 0 1", "d5e6", 100, "en passant takes the pawn behind the square"},
        {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "a1a8", 0, "a quiet move no one can take"},
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8q", 500 + 800, "a promotion with capture, not taken back"},
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q", 800 - 900, "a promotion the rook takes at once"},
    };
    for (const Case& c : cases) {
        Board board = BoardFromFen(c.fen);
        const Move move = FindMove(board, c.move);
        EXPECT_EQ(StaticExchange::Evaluate(board, move), c.expected) << c.why << ": " << c.fen << " " << c.move;
        // Only a result below zero is a loss, so the quiet rook move with its 0 doesn't count as
        // one.
        EXPECT_EQ(StaticExchange::LosesMaterial(board, move), c.expected < 0) << c.why;
    }
}
