// Standard algebraic notation: piece letter, the fewest start-square characters that tell
// rival pieces apart, capture mark, target, promotion and check or mate mark.
#include "notation/PGNCreator.h"

#include "core/Board.h"
#include "core/BoardRepresentation.h"
#include "core/MoveGenerator.h"
#include "core/Piece.h"

// Writes a game by replaying it on a board of its own: each move is put into words while the board
// still stands before it, and is then made so that the next is described from the right position.
// WriteNotation takes the body of the move from MoveText, or the castling form, and finds the
// check mark by trying the move and taking it back.
std::string PGNCreator::CreatePGN(const std::vector<Move>& moves) {
    Board board;
    board.LoadStartPosition();
    return CreatePGN(board, moves);
}

std::string PGNCreator::CreatePGN(const Board& startPosition, const std::vector<Move>& moves) {
    Board board = startPosition;
    std::string pgn;
    for (std::size_t i = 0; i < moves.size(); i++) {
        const std::string moveString = WriteNotation(board, moves[i]);
        // Two plies share a number: plyCount 0 and 1 give 1, 2 and 3 give 2.
        const std::string number = std::to_string(board.plyCount / 2 + 1);
        if (board.WhiteToMove) {
            pgn += number + ". ";
        } else if (i == 0) {
            // Black's move carries a number only when it opens the text; later ones follow
            // White's.
            pgn += number + "... ";
        }
        board.MakeMove(moves[i], false);
        pgn += moveString + " ";
    }
    return pgn;
}

std::string PGNCreator::NotationFromMove(const Board& board, Move move) {
    Board copy = board;
    return WriteNotation(copy, move);
}

std::string PGNCreator::WriteNotation(Board& board, Move move) {
    std::string notation;
    if (move.MoveFlag() == Move::Flag::Castling) {
        notation = move.TargetSquare() > move.StartSquare() ? "O-O" : "O-O-O";
    } else {
        // This must come before the move is made, since MoveText reads the moving and the captured
        // piece from their squares.
        notation = MoveText(board, move);
    }

    // A castling that gives check is marked like any other move.
    MoveGenerator moveGen;
    board.MakeMove(move, true);
    // With the move made, these are the opponent's replies. InCheck is asked after generating them
    // and speaks of the side now to move: check without a reply is mate, and stalemate gets no
    // mark because there is no check.
    const MoveList replies = moveGen.GenerateMoves(board);
    if (moveGen.InCheck()) notation += replies.empty() ? "#" : "+";
    board.UnmakeMove(move, true);

    return notation;
}

std::string PGNCreator::MoveText(Board& board, Move move) {
    MoveGenerator moveGen;
    const int start = move.StartSquare();
    const int target = move.TargetSquare();
    const int movePieceType = Piece::PieceType(board.Square[start]);
    const int capturedPieceType = Piece::PieceType(board.Square[target]);

    std::string notation = GetSymbolFromPieceType(movePieceType);
    const char startFile = BoardRepresentation::fileNames[BoardRepresentation::FileIndex(start)];
    const char startRank = BoardRepresentation::rankNames[BoardRepresentation::RankIndex(start)];

    // A side has one king, and a pawn gets its start file from the capture code below.
    if (movePieceType != Piece::King && movePieceType != Piece::Pawn) {
        // Rivals: other pieces of the same kind that can reach the same square. The file is
        // written when it alone tells them apart, else the rank, else both.
        bool hasRival = false, rivalOnFile = false, rivalOnRank = false;
        for (const Move other : moveGen.GenerateMoves(board)) {
            const int otherStart = other.StartSquare();
            // Skips the moving piece itself, which may appear several times, and moves to other
            // squares.
            if (otherStart == start || other.TargetSquare() != target) continue;
            if (Piece::PieceType(board.Square[otherStart]) != movePieceType) continue;
            hasRival = true;
            // Both flags gather over all rivals. Knights on b1 and f3 heading for d2 give Nbd2;
            // rooks on a1 and a5 heading for a3 share the file, so the first is R1a3. A queen on
            // h4 with rivals on e4 and h1, all reaching e1, needs both: Qh4e1.
            rivalOnFile |= BoardRepresentation::FileIndex(otherStart) == BoardRepresentation::FileIndex(start);
            rivalOnRank |= BoardRepresentation::RankIndex(otherStart) == BoardRepresentation::RankIndex(start);
        }
        if (hasRival) {
            if (!rivalOnFile) {
                notation += startFile;
            } else if (!rivalOnRank) {
                notation += startRank;
            } else {
                notation += startFile;
                notation += startRank;
            }
        }
    }

    if (capturedPieceType != Piece::None) {
        if (movePieceType == Piece::Pawn) notation += startFile;
        notation += "x";
    } else if (move.MoveFlag() == Move::Flag::EnPassantCapture) {
        notation += startFile;
        notation += "x";
    }

    notation += BoardRepresentation::fileNames[BoardRepresentation::FileIndex(target)];
    notation += BoardRepresentation::rankNames[BoardRepresentation::RankIndex(target)];

    if (move.IsPromotion()) {
        notation += '=';
        notation += GetSymbolFromPieceType(move.PromotionPieceType());
    }
    return notation;
}

std::string PGNCreator::GetSymbolFromPieceType(int pieceType) {
    switch (pieceType) {
        case Piece::Rook: return "R";
        case Piece::Knight: return "N";
        case Piece::Bishop: return "B";
        case Piece::Queen: return "Q";
        case Piece::King: return "K";
        // Pawns have no letter, so their moves begin with a file, as in e4 or exd5.
        default: return "";
    }
}
