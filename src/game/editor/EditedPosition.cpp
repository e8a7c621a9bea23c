// The position kept as squares and flags, written out and judged by the FEN reader.
#include "game/editor/EditedPosition.h"

#include "core/BoardRepresentation.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "core/PositionValidity.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Where each right's king and rook stand, as square indices.
struct CastleSquares {
    // The colour is Piece's colour code, kept here so that CastlingPossible can OR it with a piece
    // type. Squares count from a1 along each rank, so 4 is e1 and 60 is e8.
    int king, rook, colour;
};
// The order must follow EditedPosition::Castle, because CastlingPossible uses the enum value as
// the index here.
constexpr CastleSquares kCastle[] = {
    {4, 7, Piece::White}, {4, 0, Piece::White}, {60, 63, Piece::Black}, {60, 56, Piece::Black}};

// Only occupied squares may come here, as Fen counts the empty ones itself. White's letters are
// the same ones shifted to capitals: 'k' - 'a' + 'A' is 'K'.
char Letter(int piece) {
    char letter = '?';
    switch (Piece::PieceType(piece)) {
        case Piece::King: letter = 'k'; break;
        case Piece::Queen: letter = 'q'; break;
        case Piece::Rook: letter = 'r'; break;
        case Piece::Bishop: letter = 'b'; break;
        case Piece::Knight: letter = 'n'; break;
        case Piece::Pawn: letter = 'p'; break;
        default: break;
    }
    return Piece::IsColour(piece, Piece::White) ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace

// FromFen builds on Empty, which uses the private Blank constructor, so this constructor never
// calls itself.
EditedPosition::EditedPosition() : EditedPosition(FromFen(FenUtility::startFen)) {}

EditedPosition EditedPosition::Empty() { return EditedPosition(Blank{}); }

// When the reader throws, no position is made. The rights and the en-passant file are taken as the
// reader gives them; DropWhatIsNoLongerPossible first runs at the next Put or SetWhiteToMove.
EditedPosition EditedPosition::FromFen(const std::string& fen) {
    const LoadedPositionInfo info = FenUtility::PositionFromFen(fen);
    EditedPosition position = Empty();
    position.squares = info.squares;
    position.whiteToMove = info.whiteToMove;
    position.castling = {info.whiteCastleKingside, info.whiteCastleQueenside, info.blackCastleKingside,
                         info.blackCastleQueenside};
    // The reader's files count from 1 and these from 0, so its 0 becomes -1, which is none here.
    position.enPassantFile = info.epFile - 1;
    return position;
}

// The square must be 0 to 63, as the index is not checked. Taking the king off e1 drops both of
// White's rights, and putting it back does not restore them.
void EditedPosition::Put(int square, int piece) {
    squares[static_cast<std::size_t>(square)] = piece;
    DropWhatIsNoLongerPossible();
}

// The side to move is left as it was.
void EditedPosition::Clear() {
    squares.fill(Piece::None);
    castling.fill(false);
    enPassantFile = -1;
}

// En passant depends on the side: with Black to move the pawn must be a white one on its fourth
// rank, so a file chosen for one side seldom holds for the other and has to be checked again.
void EditedPosition::SetWhiteToMove(bool white) {
    whiteToMove = white;
    DropWhatIsNoLongerPossible();
}

bool EditedPosition::CastlingPossible(Castle right) const {
    const CastleSquares& where = kCastle[right];
    // A piece code is its type and colour together, so one comparison checks both: a black rook on
    // h1 does not give White the right.
    return At(where.king) == (Piece::King | where.colour) && At(where.rook) == (Piece::Rook | where.colour);
}

bool EditedPosition::SetCastling(Castle right, bool on) {
    castling[right] = on && CastlingPossible(right);
    return castling[right];
}

std::vector<int> EditedPosition::EnPassantFiles() const {
    // The pawn that moved is the other side's: on its fourth rank, with the two squares it
    // passed over empty.
    std::vector<int> files;
    const int pawn = Piece::Pawn | (whiteToMove ? Piece::Black : Piece::White);
    for (int file = 0; file < 8; file++) {
        // With White to move and file 4, the black pawn stands on 36 (e5), passed 44 (e6) and came
        // from 52 (e7). With Black to move the squares are 28, 20 and 12. Whether a pawn could
        // actually capture is not asked.
        const int stands = file + (whiteToMove ? 32 : 24);
        const int passed = file + (whiteToMove ? 40 : 16);
        const int came = file + (whiteToMove ? 48 : 8);
        if (At(stands) == pawn && At(passed) == Piece::None && At(came) == Piece::None) files.push_back(file);
    }
    return files;
}

void EditedPosition::NextEnPassant() {
    const std::vector<int> files = EnPassantFiles();
    // EnPassantFiles lists files in rising order, which upper_bound needs. With files 2 and 5,
    // repeated calls go from -1 to 2, to 5, and back to -1; with no files the result is -1.
    const auto next = std::upper_bound(files.begin(), files.end(), enPassantFile);
    enPassantFile = next == files.end() ? -1 : *next;
}

// This only takes away: a right or file that becomes possible again stays off until it is chosen.
void EditedPosition::DropWhatIsNoLongerPossible() {
    for (int right = 0; right < 4; right++) {
        if (!CastlingPossible(static_cast<Castle>(right))) castling[static_cast<std::size_t>(right)] = false;
    }
    const std::vector<int> files = EnPassantFiles();
    if (std::find(files.begin(), files.end(), enPassantFile) == files.end()) enPassantFile = -1;
}

std::string EditedPosition::Fen() const {
    std::string fen;
    // FEN starts at the eighth rank, while square indices start at the first, so the ranks run
    // downwards.
    for (int rank = 7; rank >= 0; rank--) {
        int empty = 0;
        for (int file = 0; file < 8; file++) {
            const int piece = At(rank * 8 + file);
            if (piece == Piece::None) {
                empty++;
                continue;
            }
            if (empty > 0) fen += std::to_string(empty);
            empty = 0;
            fen += Letter(piece);
        }
        // Empty squares after the last piece still have to be written; a rank with only a pawn on
        // its e-file gives "4P3".
        if (empty > 0) fen += std::to_string(empty);
        if (rank > 0) fen += '/';
    }
    fen += whiteToMove ? " w " : " b ";
    const char rights[] = {'K', 'Q', 'k', 'q'};
    std::string castle;
    for (int right = 0; right < 4; right++) {
        if (castling[static_cast<std::size_t>(right)]) castle += rights[right];
    }
    fen += castle.empty() ? "-" : castle;
    fen += ' ';
    // The square named is the one passed over, on rank index 5 or 2, matching the offsets 40 and
    // 16 in EnPassantFiles: file 4 gives e6 or e3.
    fen += enPassantFile < 0 ? "-" : BoardRepresentation::SquareNameFromCoordinate(enPassantFile, whiteToMove ? 5 : 2);
    return fen + " 0 1";
}

std::string EditedPosition::Problem() const {
    try {
        // Only the exception matters here, so the position read back is discarded. Exceptions of
        // other types go on to the caller.
        FenUtility::PositionFromFen(Fen());
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    // Kings are checked after the reader has accepted the text, so the reader's message comes
    // first when both would object.
    if (const std::string missing = PositionValidity::KingProblem(squares); !missing.empty()) {
        return "A game needs both kings: " + missing;
    }
    return "";
}
