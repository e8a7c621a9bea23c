// The side not to move is tested for check on a copy of the placement with the other side
// to move.
#include "core/PlayablePosition.h"

#include "core/Board.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "core/Piece.h"

std::string PlayablePosition::Problem(const Board& board) {
    int kings[2] = {0, 0};
    for (int square = 0; square < 64; square++) {
        const int piece = board.Square[square];
        if (Piece::PieceType(piece) == Piece::King) kings[Piece::IsColour(piece, Piece::White) ? 0 : 1]++;
        if (Piece::PieceType(piece) == Piece::Pawn && (square < 8 || square >= 56)) return "a pawn stands on the first or last rank";
    }
    if (kings[0] != 1 || kings[1] != 1) return "each side needs exactly one king";
    // The side that just moved may not have left its king attacked.
    std::string fen = FenUtility::CurrentFen(board);
    fen = fen.substr(0, fen.find(' ')) + (board.WhiteToMove ? " b - - 0 1" : " w - - 0 1");
    Board flipped;
    flipped.LoadPosition(fen);
    MoveGenerator generator;
    generator.GenerateMoves(flipped);
    if (generator.InCheck()) return "the side not to move is in check";
    return "";
}
