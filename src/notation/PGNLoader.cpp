// Reads movetext into moves by matching each token against the legal moves of the position.
#include "notation/PGNLoader.h"

#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "core/MoveGenerator.h"
#include "core/Piece.h"
#include "notation/PGNGame.h"

#include <algorithm>
#include <sstream>

namespace {

bool IsFileLetter(char c) { return c >= 'a' && c <= 'h'; }

char FileLetter(int square) { return BoardRepresentation::fileNames[BoardRepresentation::FileIndex(square)]; }
char RankDigit(int square) { return BoardRepresentation::rankNames[BoardRepresentation::RankIndex(square)]; }

bool IsSquare(char file, char rank, int square) { return file == FileLetter(square) && rank == RankDigit(square); }

}  // namespace

std::vector<Move> PGNLoader::MovesFromPGN(const std::string& pgn, int maxPlyCount, Stop* stop) {
    std::vector<std::string> algebraicMoves;
    std::istringstream pieces(pgn);
    std::string piece;
    while (static_cast<int>(algebraicMoves.size()) != maxPlyCount && pieces >> piece) {
        // A move number ("12.", "12...") may be glued to the move that follows it.
        const auto lastDot = piece.rfind('.');
        if (lastDot != std::string::npos) {
            piece.erase(0, lastDot + 1);
        }
        if (piece.empty() || PGNGame::IsResult(piece)) {
            continue;
        }
        algebraicMoves.push_back(piece);
    }
    return MovesFromAlgebraic(algebraicMoves, stop);
}

std::vector<Move> PGNLoader::MovesFromAlgebraic(const std::vector<std::string>& algebraicMoves, Stop* stop) {
    Board board;
    board.LoadStartPosition();
    std::vector<Move> moves;
    for (std::size_t i = 0; i < algebraicMoves.size(); i++) {
        const Move move = MoveFromAlgebraic(board, algebraicMoves[i]);
        if (move.IsInvalid()) {
            DevLog::Log("illegal move in supplied pgn: " + algebraicMoves[i] + " move index: " + std::to_string(i));
            std::string problematic = "problematic pgn: ";
            for (const std::string& token : algebraicMoves) {
                problematic += token + " ";
            }
            DevLog::Log(problematic);
            if (stop != nullptr) {
                *stop = Stop{true, algebraicMoves[i], static_cast<int>(i)};
            }
            break;
        }
        moves.push_back(move);
        board.MakeMove(move, false);
    }
    return moves;
}

Move PGNLoader::MoveFromAlgebraic(Board& board, std::string algebraicMove) {
    // Move marks ("!", "?", "!?", ...) comment on a move; they do not change it.
    while (!algebraicMove.empty() && (algebraicMove.back() == '!' || algebraicMove.back() == '?')) {
        algebraicMove.pop_back();
    }
    std::string s;
    for (char c : algebraicMove) {
        if (c != '+' && c != '#' && c != 'x' && c != '-') {
            s += c;
        }
    }
    if (s.size() < 2) {
        return Move::InvalidMove();
    }
    const int length = static_cast<int>(s.size());
    const auto promotionMark = s.find('=');

    MoveGenerator moveGenerator;
    for (const Move move : moveGenerator.GenerateMoves(board)) {
        const int from = move.StartSquare();
        const int to = move.TargetSquare();
        const int piece = Piece::PieceType(board.Square[from]);

        if (s == "OO" || s == "OOO") {
            if (piece == Piece::King && to - from == (s == "OO" ? 2 : -2)) {
                return move;
            }
            continue;
        }
        if (IsFileLetter(s[0])) {
            if (piece != Piece::Pawn || s[0] != FileLetter(from)) {
                continue;
            }
            if (promotionMark != std::string::npos) {
                // The two characters before "=" name the target, so e8=Q never picks exd8=Q.
                if (promotionMark >= 2 && move.IsPromotion() &&
                    IsSquare(s[promotionMark - 2], s[promotionMark - 1], to) &&
                    GetPieceTypeFromSymbol(s.back()) == move.PromotionPieceType()) {
                    return move;
                }
            } else if (IsSquare(s[length - 2], s[length - 1], to)) {
                return move;
            }
            continue;
        }
        if (GetPieceTypeFromSymbol(s[0]) != piece || !IsSquare(s[length - 2], s[length - 1], to)) {
            continue;
        }
        if (length == 4) {
            const char hint = s[1];
            if (IsFileLetter(hint) ? hint != FileLetter(from) : hint != RankDigit(from)) {
                continue;
            }
        } else if (length == 5 && !IsSquare(s[1], s[2], from)) {
            // A full start square (Qh4e1) is written when neither file nor rank alone tells
            // the pieces apart.
            continue;
        }
        return move;
    }
    return Move::InvalidMove();
}

int PGNLoader::GetPieceTypeFromSymbol(char symbol) {
    switch (symbol) {
        case 'B': return Piece::Bishop;
        case 'K': return Piece::King;
        case 'N': return Piece::Knight;
        case 'Q': return Piece::Queen;
        case 'R': return Piece::Rook;
        default: return Piece::None;
    }
}
