// The swap list: gains[d] is what the side making the d-th recapture has won if the exchange
// stops after it; folded back from the end, each side keeps the better of stopping and going
// on.
#include "engine/StaticExchange.h"

#include "core/Board.h"
#include "core/Piece.h"
#include "engine/Attacks.h"
#include "engine/Evaluation.h"
#include "engine/PieceSets.h"

#include <algorithm>
#include <array>
#include <bit>

int StaticExchange::Value(int pieceType) {
    return pieceType == Piece::King ? 20000 : Evaluation::PieceValue(pieceType);
}

bool StaticExchange::LosesMaterial(const Board& board, Move move) {
    const int victim = move.MoveFlag() == Move::Flag::EnPassantCapture
                           ? Piece::Pawn
                           : Piece::PieceType(board.Square[move.TargetSquare()]);
    if (!move.IsPromotion() && Value(victim) >= Value(Piece::PieceType(board.Square[move.StartSquare()]))) return false;
    return Evaluate(board, move) < 0;
}

int StaticExchange::Evaluate(const Board& board, Move move) {
    const int from = move.StartSquare();
    const int to = move.TargetSquare();
    PieceSets sets = PieceSets::Of(board);
    std::uint64_t occupied = sets.occupied ^ (std::uint64_t{1} << from);

    std::array<int, 34> gains{};
    int capturedValue = Value(Piece::PieceType(board.Square[to]));
    if (move.MoveFlag() == Move::Flag::EnPassantCapture) {
        const int pawnSquare = to + (board.WhiteToMove ? -8 : 8);
        occupied ^= std::uint64_t{1} << pawnSquare;
        capturedValue = Value(Piece::Pawn);
    }
    int onSquare = Value(Piece::PieceType(board.Square[from]));
    gains[0] = capturedValue;
    if (move.IsPromotion()) {
        const int promoted = Value(move.PromotionPieceType());
        gains[0] += promoted - Value(Piece::Pawn);
        onSquare = promoted;
    }

    int side = 1 - board.ColourToMoveIndex;
    int depth = 0;
    std::uint64_t attackers = Attacks::AttackersOf(to, occupied, sets);
    for (;;) {
        const std::uint64_t ours = attackers & sets.colour[side];
        if (ours == 0) break;
        int attackerType = Piece::None;
        std::uint64_t attackerSquare = 0;
        for (const int type : {Piece::Pawn, Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen, Piece::King}) {
            const std::uint64_t candidates = ours & sets.pieces[side][type];
            if (candidates != 0) {
                attackerType = type;
                attackerSquare = candidates & (~candidates + 1);
                break;
            }
        }
        // A king may only take last: it cannot step onto a square still attacked.
        if (attackerType == Piece::King && (attackers & sets.colour[1 - side] & ~attackerSquare) != 0) break;

        depth++;
        gains[depth] = onSquare - gains[depth - 1];
        onSquare = Value(attackerType);
        occupied ^= attackerSquare;
        // Taking the piece away may uncover a slider behind it.
        attackers = Attacks::AttackersOf(to, occupied, sets);
        side = 1 - side;
        if (depth == static_cast<int>(gains.size()) - 1) break;
    }
    while (depth > 0) {
        gains[depth - 1] = -std::max(-gains[depth - 1], gains[depth]);
        depth--;
    }
    return gains[0];
}
