// The likes and dislikes of a new player, by the kind of move.
#include "engine/NaturalMoves.h"

#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "engine/Attacks.h"

#include <algorithm>

namespace {

// Rates a move by adding up fixed likes and dislikes that can apply together. Bonus reads the
// mover's side of the story first, from the board before the move, then plays the move to see
// whether it gives check or reaches a known position, and takes it back. The values only shift a
// score in centipawns; nothing here judges whether the move is good.
constexpr int capture = 40;
constexpr int check = 30;
constexpr int development = 35;
constexpr int castling = 50;
constexpr int centrePawn = 20;
constexpr int knightOnTheRim = -45;
constexpr int rookBeforeDevelopment = -50;
constexpr int kingWalk = -50;
constexpr int backAgain = -35;
constexpr int retreatInTheOpening = -30;
constexpr int rookBeforeCastling = -40;

constexpr int openingPlies = 24;  // about a dozen moves each

// The side to move's knights and bishops still on their starting squares.
int MinorPiecesAtHome(const Board& board) {
    // Square indices run rank by rank, so Black's back rank starts at 56 and file 1 there is
    // square 57.
    const int home = board.WhiteToMove ? 0 : 56;
    int count = 0;
    for (const int file : {1, 6}) count += Piece::PieceType(board.Square[home + file]) == Piece::Knight;
    for (const int file : {2, 5}) count += Piece::PieceType(board.Square[home + file]) == Piece::Bishop;
    return count;
}

bool QueensOnBoard(const Board& board) {
    return board.queens[Board::WhiteIndex].Count() + board.queens[Board::BlackIndex].Count() > 0;
}

}  // namespace

int NaturalMoves::Bonus(Board& board, Move move) {
    const int start = move.StartSquare(), target = move.TargetSquare();
    const int type = Piece::PieceType(board.Square[start]);
    const bool isCapture = board.Square[target] != Piece::None || move.MoveFlag() == Move::Flag::EnPassantCapture;
    const bool opening = board.plyCount < openingPlies;
    const int backRank = board.WhiteToMove ? 0 : 7;
    const int fromRank = BoardRepresentation::RankIndex(start), toFile = BoardRepresentation::FileIndex(target);
    const bool inCheck = Attacks::SideToMoveInCheck(board);

    int bonus = isCapture ? capture : 0;
    if (move.MoveFlag() == Move::Flag::Castling) bonus += castling;
    // Bonuses stack: a knight going from g1 to h3 on the first ply gets 35 - 45 = -10, while f3
    // gets the full 35.
    if (opening && (type == Piece::Knight || type == Piece::Bishop) && fromRank == backRank) bonus += development;
    // The tighter limit ends this bonus after ply 15, before the opening ends at ply 23.
    if (opening && type == Piece::Pawn && (toFile == 3 || toFile == 4) && board.plyCount < 16) bonus += centrePawn;
    if (opening && type == Piece::Knight && (toFile == 0 || toFile == 7)) bonus += knightOnTheRim;
    if (type == Piece::Rook && !isCapture && !inCheck && MinorPiecesAtHome(board) >= 2) bonus += rookBeforeDevelopment;
    // This can join the penalty above: an early quiet rook move with the minor pieces at home and
    // castling still possible costs 90.
    if (type == Piece::Rook && !isCapture && (board.HasKingsideCastleRight() || board.HasQueensideCastleRight()))
        bonus += rookBeforeCastling;
    // A piece sent home again undoes its development.
    const int towardsHome = board.WhiteToMove ? fromRank - BoardRepresentation::RankIndex(target)
                                              : BoardRepresentation::RankIndex(target) - fromRank;
    // A knight from f3 to g1 counts two ranks towards home; a sideways move counts 0 and goes
    // unpunished.
    if (opening && type != Piece::Pawn && type != Piece::King && !isCapture && !inCheck && towardsHome > 0)
        bonus += retreatInTheOpening;
    // Captures and moves out of check are spared, and so is a king that walks once both queens are
    // gone.
    if (type == Piece::King && move.MoveFlag() != Move::Flag::Castling && !isCapture && !inCheck &&
        QueensOnBoard(board)) {
        bonus += kingWalk;
    }

    // After this the opponent is to move, so the same check test now asks whether the move gives
    // check. Everything about the mover has to be read before it.
    board.MakeMove(move, true);
    if (Attacks::SideToMoveInCheck(board)) bonus += check;
    const auto& seen = board.RepetitionPositionHistory;
    if (std::find(seen.begin(), seen.end(), board.ZobristKey) != seen.end()) bonus += backAgain;
    // Must run on every path once the move is made, since the caller's board is used directly.
    board.UnmakeMove(move, true);
    return bonus;
}
