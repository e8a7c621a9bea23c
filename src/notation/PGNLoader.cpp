// Reads movetext into moves by matching each token against the legal moves of the position.
#include "notation/PGNLoader.h"

#include "core/DevLog.h"
#include "core/MoveGenerator.h"
#include "notation/PGNGame.h"
#include "notation/SanMove.h"

#include <optional>
#include <sstream>

// Reads movetext in two passes: the text is first cut into bare move tokens, then each token is
// matched against the legal moves of a board that advances with every accepted move. The order
// matters, since a token such as Nf3 only names a move in the position reached so far. A token
// that cannot be matched ends the replay but keeps the moves before it, so a caller learns of an
// early end through Stop.
std::vector<Move> PGNLoader::MovesFromPGN(const std::string& pgn, int maxPlyCount, Stop* stop) {
    Board board;
    board.LoadStartPosition();
    return MovesFromPGN(board, pgn, maxPlyCount, stop);
}

std::vector<Move> PGNLoader::MovesFromPGN(const Board& startPosition, const std::string& pgn, int maxPlyCount,
                                          Stop* stop) {
    std::vector<std::string> algebraicMoves;
    std::istringstream pieces(pgn);
    std::string piece;
    // Only move tokens count towards the limit, not numbers or results. Zero reads nothing, and a
    // negative limit is never reached, so it reads everything.
    while (static_cast<int>(algebraicMoves.size()) != maxPlyCount && pieces >> piece) {
        // A move number ("12.", "12...") may be glued to the move that follows it.
        const auto lastDot = piece.rfind('.');
        // Cutting after the last dot turns "12...Nc6" into "Nc6" and "12." into an empty piece,
        // which is skipped below.
        if (lastDot != std::string::npos) {
            piece.erase(0, lastDot + 1);
        }
        if (piece.empty() || PGNGame::IsResult(piece)) {
            continue;
        }
        algebraicMoves.push_back(piece);
    }
    return MovesFromAlgebraic(startPosition, algebraicMoves, stop);
}

// The board is taken by value, so the replay leaves the caller's position as it was.
std::vector<Move> PGNLoader::MovesFromAlgebraic(Board board, const std::vector<std::string>& algebraicMoves,
                                                Stop* stop) {
    std::vector<Move> moves;
    for (std::size_t i = 0; i < algebraicMoves.size(); i++) {
        std::string reason;
        const Move move = MoveFromAlgebraic(board, algebraicMoves[i], reason);
        if (move.IsInvalid()) {
            DevLog::Log("illegal move in supplied pgn: " + algebraicMoves[i] + " move index: " + std::to_string(i));
            std::string problematic = "problematic pgn: ";
            for (const std::string& token : algebraicMoves) {
                problematic += token + " ";
            }
            DevLog::Log(problematic);
            // Written only on failure, so the caller should pass a fresh Stop.
            if (stop != nullptr) {
                *stop = Stop{true, algebraicMoves[i], static_cast<int>(i), reason};
            }
            break;
        }
        moves.push_back(move);
        board.MakeMove(move, false);
    }
    return moves;
}

Move PGNLoader::MoveFromAlgebraic(Board& board, const std::string& algebraicMove, std::string& reason) {
    const std::optional<SanMove> san = SanMove::Parse(algebraicMove);
    if (!san) {
        reason = "not a move in standard algebraic notation";
        return Move::InvalidMove();
    }
    // A move that more than one legal move fits (Nd2 with two knights able to go) is as
    // unreadable as one that none fits.
    Move found = Move::InvalidMove();
    int matches = 0;
    MoveGenerator moveGenerator;
    // The loop does not end at the first fit, because the final count tells a unique move from an
    // ambiguous one.
    for (const Move move : moveGenerator.GenerateMoves(board)) {
        if (!san->Describes(board, move)) continue;
        found = move;
        matches++;
    }
    if (matches == 1) return found;
    reason = matches == 0 ? "no legal move" : "ambiguous: " + std::to_string(matches) + " legal moves fit it";
    return Move::InvalidMove();
}
