// FEN reading and writing. The reader is strict where a mistake would put pieces in the wrong
// place and says which field and character were wrong.
#include "core/FenUtility.h"

#include "core/Board.h"
#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "core/TextUtility.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace {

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

// A counter field that is not a number counts as absent; a number too large for the
// board's counters is refused rather than cut short.
int ReadCounter(const std::string& field, int fieldNumber, const char* name, int fallback, int largest) {
    if (field.empty() || !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return fallback;
    }
    int value = 0;
    if (!TextUtility::ParseDecimal(field, value) || value > largest) {
        throw std::invalid_argument("FEN field " + std::to_string(fieldNumber) + " (" + name + "): " + field +
                                    " is larger than " + std::to_string(largest));
    }
    return value;
}

}  // namespace

LoadedPositionInfo FenUtility::PositionFromFen(const std::string& fen) {
    LoadedPositionInfo info;
    const std::vector<std::string> fields = TextUtility::Split(fen, ' ');
    if (fields.size() < 2) {
        throw std::invalid_argument("FEN \"" + fen + "\": needs at least the piece placement and the side to move");
    }

    int file = 0;
    int rank = 7;
    const std::string& placement = fields[0];
    for (std::size_t i = 0; i < placement.size(); i++) {
        const char symbol = placement[i];
        const std::string where = " at character " + std::to_string(i + 1);
        if (symbol == '/') {
            file = 0;
            rank--;
        } else if (std::isdigit(static_cast<unsigned char>(symbol))) {
            file += symbol - '0';
        } else {
            const int type = PieceTypeFromSymbol(static_cast<char>(std::tolower(static_cast<unsigned char>(symbol))));
            if (type == Piece::None) {
                throw std::invalid_argument("FEN field 1 (piece placement): " + Quoted(symbol) + where +
                                            " is not a piece letter, a digit or '/'");
            }
            if (file > 7 || rank < 0) {
                throw std::invalid_argument("FEN field 1 (piece placement): " + Quoted(symbol) + where +
                                            " runs off the board");
            }
            // A pawn there could step off the board.
            if (type == Piece::Pawn && (rank == 0 || rank == 7)) {
                throw std::invalid_argument("FEN field 1 (piece placement): " + Quoted(symbol) + where +
                                            " is a pawn on rank " + std::to_string(rank + 1));
            }
            const int colour = std::isupper(static_cast<unsigned char>(symbol)) ? Piece::White : Piece::Black;
            info.squares[rank * 8 + file] = type | colour;
            file++;
        }
    }

    info.whiteToMove = fields[1] == "w";

    const std::string castling = fields.size() > 2 ? fields[2] : "KQkq";
    info.whiteCastleKingside = castling.find('K') != std::string::npos;
    info.whiteCastleQueenside = castling.find('Q') != std::string::npos;
    info.blackCastleKingside = castling.find('k') != std::string::npos;
    info.blackCastleQueenside = castling.find('q') != std::string::npos;

    if (fields.size() > 3) {
        const std::string& enPassant = fields[3];
        if (enPassant.empty()) throw std::invalid_argument("FEN field 4 (en-passant square): is empty");
        const auto fileIndex = BoardRepresentation::fileNames.find(enPassant[0]);
        if (fileIndex != std::string_view::npos) {
            info.epFile = static_cast<int>(fileIndex) + 1;
            // The capture takes the pawn that just stepped past an empty square; without that
            // pawn, making it would take some other piece, or none.
            const int file = static_cast<int>(fileIndex);
            const int targetSquare = file + (info.whiteToMove ? 40 : 16);
            const int pawnSquare = file + (info.whiteToMove ? 32 : 24);
            const int pawn = Piece::Pawn | (info.whiteToMove ? Piece::Black : Piece::White);
            if (info.squares[pawnSquare] != pawn || info.squares[targetSquare] != Piece::None) {
                throw std::invalid_argument("FEN field 4 (en-passant square): " + Quoted(enPassant[0]) + " needs a " +
                                            (info.whiteToMove ? "black" : "white") + " pawn on " +
                                            BoardRepresentation::SquareNameFromIndex(pawnSquare) + " and nothing on " +
                                            BoardRepresentation::SquareNameFromIndex(targetSquare));
            }
        }
    }

    // Field 5 is the half-move clock, field 6 the full-move number (1 for the first move).
    constexpr int largestClock = (1 << 18) - 1;  // the fifty-move bits of the game-state word
    constexpr int largestFullMove = 1 << 24;
    if (fields.size() > 4) info.fiftyMoveCounter = ReadCounter(fields[4], 5, "half-move clock", 0, largestClock);
    const int fullMove = fields.size() > 5 ? ReadCounter(fields[5], 6, "full-move number", 1, largestFullMove) : 1;
    info.plyCount = (fullMove > 0 ? fullMove - 1 : 0) * 2 + (info.whiteToMove ? 0 : 1);
    return info;
}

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
        if (rank != 0) fen += '/';
    }

    fen += board.WhiteToMove ? " w " : " b ";

    const std::uint32_t rights = board.currentGameState & 15;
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
        fen += board.WhiteToMove ? '6' : '3';
    }

    fen += ' ' + std::to_string(board.fiftyMoveCounter);
    fen += ' ' + std::to_string(board.plyCount / 2 + 1);
    return fen;
}
