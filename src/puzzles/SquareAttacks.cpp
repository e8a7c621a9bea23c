// Reach by file and rank steps.
#include "puzzles/SquareAttacks.h"

#include "core/Board.h"
#include "core/Piece.h"

#include <cstdlib>

namespace {

// Works out reach on squares numbered rank * 8 + file, by splitting a square into file and rank
// and stepping both, so that a ray cannot wrap round a board edge. Attacks holds the rule for each
// kind of piece; From and AttackersOf put all 64 squares to it and so list their answers in
// ascending order. FirstPieceAlong walks by itself and ignores what stands on its starting square.
bool OnBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

}  // namespace

// One of the steps must be non-zero: with both zero, the walk would never leave an empty `from`.
int SquareAttacks::FirstPieceAlong(const Board& board, int from, int fileStep, int rankStep) {
    int file = from % 8 + fileStep, rank = from / 8 + rankStep;
    for (; OnBoard(file, rank); file += fileStep, rank += rankStep) {
        if (board.Square[rank * 8 + file] != Piece::None) return rank * 8 + file;
    }
    return -1;
}

// The colour of a piece on `to` is not looked at, so a piece also reaches squares held by its own
// side.
bool SquareAttacks::Attacks(const Board& board, int from, int to) {
    const int piece = board.Square[from];
    if (piece == Piece::None || from == to) return false;
    const int df = to % 8 - from % 8, dr = to / 8 - from / 8;
    const int adf = std::abs(df), adr = std::abs(dr);
    switch (Piece::PieceType(piece)) {
        // A white pawn on 12 (file 4, rank 1) reaches 19 and 21.
        case Piece::Pawn: return adf == 1 && dr == (Piece::IsColour(piece, Piece::White) ? 1 : -1);
        case Piece::Knight: return (adf == 1 && adr == 2) || (adf == 2 && adr == 1);
        case Piece::King: return adf <= 1 && adr <= 1;
        default: break;
    }
    const bool straight = df == 0 || dr == 0;
    const bool diagonal = adf == adr;
    if (!(straight && Piece::IsRookOrQueen(piece)) && !(diagonal && Piece::IsBishopOrQueen(piece))) return false;
    // The signs of the differences give the step: from 0 to 27 both are 1, passing 9 and 18.
    const int fileStep = (df > 0) - (df < 0), rankStep = (dr > 0) - (dr < 0);
    // Needs no edge test, because `to` is known to lie on this ray. It is compared before the
    // occupancy test, so an occupied target still counts as reached.
    for (int file = from % 8 + fileStep, rank = from / 8 + rankStep;; file += fileStep, rank += rankStep) {
        if (rank * 8 + file == to) return true;
        if (board.Square[rank * 8 + file] != Piece::None) return false;
    }
}

std::vector<int> SquareAttacks::From(const Board& board, int from) {
    std::vector<int> squares;
    for (int to = 0; to < 64; to++) {
        if (Attacks(board, from, to)) squares.push_back(to);
    }
    return squares;
}

std::vector<int> SquareAttacks::AttackersOf(const Board& board, int square, int colour) {
    std::vector<int> attackers;
    for (int from = 0; from < 64; from++) {
        if (Piece::IsColour(board.Square[from], colour) && Attacks(board, from, square)) attackers.push_back(from);
    }
    return attackers;
}
