// FEN reading and writing. The reader takes only what the standard allows and a game can
// reach, and says which field and character were wrong.
#include "core/FenUtility.h"

#include "core/Board.h"
#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "core/PositionValidity.h"
#include "core/TextUtility.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace {

// Turns FEN text into a LoadedPositionInfo and a Board back into FEN text. PositionFromFen splits
// the text and hands each field to its own reader, all of which fill the same info. The order
// matters, because the en-passant reader looks at the pieces and the side to move that earlier
// readers stored. Bad input ends in std::invalid_argument, mostly through Fail, and no partly
// filled result reaches the caller. CurrentFen goes the other way, unpacking the board's
// game-state word.
int PieceTypeFromSymbol(char lowerCase) {
    switch (lowerCase) {
        case 'k': return Piece::King;
        case 'p': return Piece::Pawn;
        case 'n': return Piece::Knight;
        case 'b': return Piece::Bishop;
        case 'r': return Piece::Rook;
        case 'q': return Piece::Queen;
        default: return Piece::None;
    }
}

std::string Quoted(char c) { return std::string("'") + c + "'"; }
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Never returns, and callers count on it: ReadCastling dereferences its pointer straight after the
// null test that calls this.
[[noreturn]] void Fail(int fieldNumber, const char* name, const std::string& what) {
    throw std::invalid_argument("FEN field " + std::to_string(fieldNumber) + " (" + name + "): " + what);
}

// Eight ranks from the eighth down, each of exactly eight squares.
void ReadPlacement(const std::string& placement, LoadedPositionInfo& info) {
    const auto fail = [](const std::string& what) { Fail(1, "piece placement", what); };
    // Counts the squares of the current rank filled so far, from 0 to 8, so it is both the next
    // file to write and the test for a full rank.
    int file = 0;
    int rank = 7;
    // Runs at each slash and once at the end. For a text starting "ppp/" it reports that rank 8
    // has 3 squares, up to character 3.
    const auto rankIsFull = [&](std::size_t i) {
        if (file != 8) {
            fail("rank " + std::to_string(rank + 1) + " has " + std::to_string(file) +
                 " squares, not 8 (up to character " + std::to_string(i) + ")");
        }
    };
    for (std::size_t i = 0; i < placement.size(); i++) {
        const char symbol = placement[i];
        const std::string where = " at character " + std::to_string(i + 1);
        if (symbol == '/') {
            rankIsFull(i);
            // Without this stop the rank would become -1 and the next piece would be written in
            // front of the array.
            if (rank == 0) fail(Quoted(symbol) + where + " starts a ninth rank");
            file = 0;
            rank--;
            continue;
        }
        if (symbol >= '1' && symbol <= '8') {
            file += symbol - '0';
            // A digit may bring the count to exactly 8, as 5 + 3 does, while 6 + 3 fails. A piece
            // letter needs a free square, so its own test below already refuses a count of 8.
            if (file > 8) fail(Quoted(symbol) + where + " runs off the board");
            continue;
        }
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char can hold for non-ASCII bytes.
        const int type = PieceTypeFromSymbol(static_cast<char>(std::tolower(static_cast<unsigned char>(symbol))));
        if (type == Piece::None) {
            fail(Quoted(symbol) + where + " is not a piece letter, a digit from 1 to 8 or '/'");
        }
        if (file > 7) fail(Quoted(symbol) + where + " runs off the board");
        // A pawn there could step off the board.
        if (type == Piece::Pawn && (rank == 0 || rank == 7)) {
            fail(Quoted(symbol) + where + " is a pawn on rank " + std::to_string(rank + 1));
        }
        const int colour = std::isupper(static_cast<unsigned char>(symbol)) ? Piece::White : Piece::Black;
        info.squares[rank * 8 + file] = type | colour;
        file++;
    }
    // The last rank has no slash after it, so it is checked here.
    rankIsFull(placement.size());
    // The rank counts down from 7, so a text with only two ranks stops at 6 and reports 8 - 6 = 2.
    if (rank != 0) fail("has " + std::to_string(8 - rank) + " ranks, not 8");
}

void ReadSideToMove(const std::string& side, LoadedPositionInfo& info) {
    if (side != "w" && side != "b") Fail(2, "side to move", Quoted(side) + " is neither \"w\" nor \"b\"");
    info.whiteToMove = side == "w";
}

// "-", or each of K, Q, k and q at most once, in any order.
void ReadCastling(const std::string& castling, LoadedPositionInfo& info) {
    // Leaves all four flags as they are in the info passed in.
    if (castling == "-") return;
    if (castling.empty()) Fail(3, "castling rights", "is empty (\"-\" when no side may castle)");
    for (const char right : castling) {
        // Picks the flag that belongs to the letter. The flag also serves as the record of letters
        // seen, so finding it already set means the letter came twice. A dash among letters has no
        // flag and is refused.
        bool* flag = right == 'K'   ? &info.whiteCastleKingside
                     : right == 'Q' ? &info.whiteCastleQueenside
                     : right == 'k' ? &info.blackCastleKingside
                     : right == 'q' ? &info.blackCastleQueenside
                                    : nullptr;
        if (flag == nullptr) {
            Fail(3, "castling rights",
                 Quoted(castling) + ": " + Quoted(right) + " is not one of K, Q, k, q or a lone \"-\"");
        }
        if (*flag) Fail(3, "castling rights", Quoted(castling) + ": " + Quoted(right) + " is given twice");
        *flag = true;
    }
}

// "-", or the square behind the pawn that has just made its double step.
void ReadEnPassant(const std::string& enPassant, LoadedPositionInfo& info) {
    const auto fail = [](const std::string& what) { Fail(4, "en-passant square", what); };
    if (enPassant == "-") return;
    if (enPassant.empty()) fail("is empty (\"-\" when there is none)");
    // The pawn that stepped belongs to the side not to move, so with white to move the square lies
    // behind a black pawn, on rank 6.
    const char rank = info.whiteToMove ? '6' : '3';
    const auto fileIndex = BoardRepresentation::fileNames.find(enPassant[0]);
    if (enPassant.size() != 2 || fileIndex == std::string_view::npos || enPassant[1] != rank) {
        fail(Quoted(enPassant) + " is not \"-\" or a square on rank " + rank + " (" +
             (info.whiteToMove ? "white" : "black") + " to move)");
    }
    // The capture takes the pawn that just stepped from its start square over an empty one;
    // without that pawn, making it would take some other piece, or none, and with a piece on
    // either square the step cannot have been made.
    const int file = static_cast<int>(fileIndex);
    // For e6 with white to move the file is 4, so the target is 44 (e6), the pawn must be on 36
    // (e5) and it came from 52 (e7).
    const int targetSquare = file + (info.whiteToMove ? 40 : 16);
    const int pawnSquare = file + (info.whiteToMove ? 32 : 24);
    const int startSquare = file + (info.whiteToMove ? 48 : 8);
    const int pawn = Piece::Pawn | (info.whiteToMove ? Piece::Black : Piece::White);
    if (info.squares[pawnSquare] != pawn || info.squares[targetSquare] != Piece::None ||
        info.squares[startSquare] != Piece::None) {
        fail(Quoted(enPassant[0]) + " needs a " + (info.whiteToMove ? "black" : "white") + " pawn on " +
             BoardRepresentation::SquareNameFromIndex(pawnSquare) + " and nothing on " +
             BoardRepresentation::SquareNameFromIndex(targetSquare) + " or " +
             BoardRepresentation::SquareNameFromIndex(startSquare) + ", the squares it came over");
    }
    // One more than the file index, leaving 0 for no chance, the same form Board keeps in bits 4
    // to 7 of its state word.
    info.epFile = file + 1;
}

// A whole number from 0 to `largest`.
int ReadCounter(const std::string& field, int fieldNumber, const char* name, int largest) {
    int value = 0;
    // The digit test comes first so that signs, spaces and other characters are refused whatever
    // the parser would accept.
    if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        !TextUtility::ParseDecimal(field, value) || value > largest) {
        Fail(fieldNumber, name, Quoted(field) + " is not a whole number from 0 to " + std::to_string(largest));
    }
    return value;
}

}  // namespace

// Needs the first two fields and takes up to four more; fields left off the end get defaults. The
// checks of the whole position come last, when the pieces and the side to move are both known.
LoadedPositionInfo FenUtility::PositionFromFen(const std::string& fen) {
    LoadedPositionInfo info;
    const std::vector<std::string> fields = TextUtility::Split(TextUtility::Trim(fen), ' ');
    if (fields.size() < 2) {
        throw std::invalid_argument("FEN \"" + fen + "\": needs at least the piece placement and the side to move");
    }
    if (fields.size() > 6) {
        throw std::invalid_argument("FEN field 7: " + Quoted(fields[6]) + " follows the six fields of a FEN");
    }

    ReadPlacement(fields[0], info);
    ReadSideToMove(fields[1], info);
    if (fields.size() > 2) {
        ReadCastling(fields[2], info);
    } else {
        // A placement and a side alone leave every right as the start position has it.
        info.whiteCastleKingside = info.whiteCastleQueenside = info.blackCastleKingside = info.blackCastleQueenside =
            true;
    }
    // Has to follow the placement and the side to move, as it checks the squares around the
    // stepped pawn against both.
    if (fields.size() > 3) ReadEnPassant(fields[3], info);

    // Field 5 is the half-move clock, field 6 the full-move number (1 for the first move; some
    // writers start from 0). The clock is kept in the game-state word, which holds 18 bits.
    if (fields.size() > 4)
        info.fiftyMoveCounter = ReadCounter(fields[4], 5, "half-move clock", Board::largestFiftyMoveCounter);
    const int fullMove = fields.size() > 5 ? ReadCounter(fields[5], 6, "full-move number", largestFullMoveNumber) : 1;
    // Counts half-moves from 0: move 1 with white to move is 0, and move 12 with black to move is
    // 11 * 2 + 1 = 23. A full-move number of 0 is treated like 1.
    info.plyCount = (fullMove > 0 ? fullMove - 1 : 0) * 2 + (info.whiteToMove ? 0 : 1);

    // Both checks return a description of the problem, and an empty one means the position passed.
    if (const std::string problem = PositionValidity::MaterialProblem(info.squares); !problem.empty()) {
        Fail(1, "piece placement", problem);
    }
    if (const std::string problem = PositionValidity::CheckProblem(info.squares, info.whiteToMove); !problem.empty()) {
        throw std::invalid_argument("FEN position: no game reaches it: " + problem);
    }
    return info;
}

// Writes all six fields, with the ranks from the eighth down as ReadPlacement expects them.
std::string FenUtility::CurrentFen(const Board& board) {
    std::string fen;
    for (int rank = 7; rank >= 0; rank--) {
        int numEmptyFiles = 0;
        for (int file = 0; file < 8; file++) {
            const int piece = board.Square[rank * 8 + file];
            if (piece == Piece::None) {
                numEmptyFiles++;
                continue;
            }
            // A run of empty squares is written only when a piece or the end of the rank closes
            // it, so a lone pawn on e4 gives "4P3" and an empty rank gives "8".
            if (numEmptyFiles != 0) {
                fen += std::to_string(numEmptyFiles);
                numEmptyFiles = 0;
            }
            const bool black = Piece::IsColour(piece, Piece::Black);
            char letter = '?';
            switch (Piece::PieceType(piece)) {
                case Piece::King: letter = 'K'; break;
                case Piece::Pawn: letter = 'P'; break;
                case Piece::Knight: letter = 'N'; break;
                case Piece::Bishop: letter = 'B'; break;
                case Piece::Rook: letter = 'R'; break;
                case Piece::Queen: letter = 'Q'; break;
            }
            fen += black ? static_cast<char>(std::tolower(letter)) : letter;
        }
        if (numEmptyFiles != 0) fen += std::to_string(numEmptyFiles);
        // Slashes go between ranks only; one after the first rank would be read as the start of a
        // ninth.
        if (rank != 0) fen += '/';
    }

    fen += board.WhiteToMove ? " w " : " b ";

    const std::uint32_t rights = board.currentGameState & 15;
    // The bits are tested in the order K, Q, k, q, matching the way LoadPosition packs them.
    if (rights & 1) fen += 'K';
    if (rights & 2) fen += 'Q';
    if (rights & 4) fen += 'k';
    if (rights & 8) fen += 'q';
    if (rights == 0) fen += '-';

    const int epField = static_cast<int>((board.currentGameState >> 4) & 15);
    fen += ' ';
    if (epField == 0) {
        fen += '-';
    } else {
        fen += BoardRepresentation::fileNames[epField - 1];
        // Rank 6 when white is to move, because black made the double step; ReadEnPassant asks for
        // the same rank.
        fen += board.WhiteToMove ? '6' : '3';
    }

    fen += ' ' + std::to_string(board.fiftyMoveCounter);
    // Both plies of a move give the same number: 22 and 23 each give 12. The cap is the largest
    // number the reader accepts, so a very long game still yields a field it can read.
    fen += ' ' + std::to_string(std::min(board.plyCount / 2 + 1, largestFullMoveNumber));
    return fen;
}
