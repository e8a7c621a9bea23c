// A position being set up by hand: what stands on each square, the side to move, the castling
// rights and an en-passant square. Rights the pieces no longer allow (a king or rook gone from
// its corner) and an en-passant square no pawn could have made are dropped as the pieces move,
// so what is offered is always something the FEN reader could take; whether it takes the
// whole position is its word, with its message.
#pragma once

#include <array>
#include <string>
#include <vector>

class EditedPosition {
public:
    enum Castle { WhiteKingside = 0, WhiteQueenside = 1, BlackKingside = 2, BlackQueenside = 3 };

    // The standard start.
    EditedPosition();
    // Throws std::invalid_argument with the FEN reader's message.
    static EditedPosition FromFen(const std::string& fen);
    static EditedPosition Empty();

    int At(int square) const { return squares[static_cast<std::size_t>(square)]; }
    // A piece (Piece's codes) on the square; Piece::None empties it.
    void Put(int square, int piece);
    void Clear();

    bool WhiteToMove() const { return whiteToMove; }
    void SetWhiteToMove(bool white);

    bool Castling(Castle right) const { return castling[right]; }
    // Whether the king and the rook stand where the right needs them.
    bool CastlingPossible(Castle right) const;
    // Sets the right when possible; returns whether it is set.
    bool SetCastling(Castle right, bool on);

    // -1 for none; otherwise the file (0 for a) of the square behind a pawn of the side not to
    // move that could just have moved two squares.
    int EnPassantFile() const { return enPassantFile; }
    std::vector<int> EnPassantFiles() const;
    // The next of the possible files, or none after the last.
    void NextEnPassant();

    // Placement, side, castling, en passant, "0 1".
    std::string Fen() const;
    // Empty when the FEN reader takes the position and each side has its king; the reader's
    // message (or the missing king) otherwise.
    std::string Problem() const;

private:
    struct Blank {};
    explicit EditedPosition(Blank) {}

    std::array<int, 64> squares{};
    bool whiteToMove = true;
    std::array<bool, 4> castling{};
    int enPassantFile = -1;

    void DropWhatIsNoLongerPossible();
};
