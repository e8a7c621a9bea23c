/*
 * Holds a compact copy of the position on which the engine can try moves and take them back. Load
 * fills the piece list, the tile indices, one bit mask of movers per side and the running sums.
 * AddMoves walks a mask and lists moves through the shared rules, while Make and Unmake update the
 * same state in step, so Evaluate needs only the sums. Moves must be unmade in the reverse order
 * of making them, because each one records only its own tiles and victim.
 */
#include "tileboard/TrialBoard.h"

#include "tileboard/BoardManager.h"
#include "tileboard/ChessPiece.h"
#include "tileboard/MoveHeuristic.h"
#include "tileboard/TileMoveRules.h"

#include <cmath>

namespace tileboard {

namespace {
// The 1 is 64 bits wide because tiles go up to 63.
std::uint64_t Bit(int tile) { return std::uint64_t{1} << tile; }
}  // namespace

void TrialBoard::Load(const BoardManager& board) {
    pieces_.clear();
    square_.fill(-1);
    movers_ = {};
    material_ = {};
    weights_ = {};
    for (int y = 0; y < BoardManager::kSize; ++y) {
        for (int x = 0; x < BoardManager::kSize; ++x) {
            ChessPiece* source =
                board.board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].currentPiece.get();
            if (!source) continue;
            Piece piece;
            piece.kind = source->type;
            piece.team = source->team;
            piece.hasMoved = source->hasMoved;
            piece.black = source->team == PlayerTeam::BLACK;
            piece.counted = source->type != PieceType::NONE;
            // A piece of kind NONE still occupies its tile but keeps zero weights and never enters
            // the mover masks.
            if (piece.counted) {
                piece.material = MoveHeuristic::GetPieceWeight(piece.kind);
                piece.weight = MoveHeuristic::GetBoardWeight(piece.kind, static_cast<int>(source->chessPosition.x),
                                                             static_cast<int>(source->chessPosition.y),
                                                             piece.black ? PlayerTeam::BLACK : PlayerTeam::WHITE);
            }
            const int tile = y * 8 + x;
            // The index is taken before the push, so it is the new piece's own; at most 64 pieces
            // fit easily in int8_t.
            square_[static_cast<std::size_t>(tile)] = static_cast<std::int8_t>(pieces_.size());
            pieces_.push_back(piece);
            Restore(piece, tile);
        }
    }
}

void TrialBoard::AddMoves(bool black, std::vector<Move>& moves) const {
    // `tiles & (tiles - 1)` clears the lowest set bit, so tiles come in ascending order: 0b1010
    // gives tile 1, then 3.
    for (std::uint64_t tiles = movers_[black ? 1 : 0]; tiles; tiles &= tiles - 1) {
        const int from = std::countr_zero(tiles);
        const Piece& piece = PieceAt(from);
        TileMoveRules::ForEachMove(*this, piece.kind, piece.team, piece.hasMoved, from % 8, from / 8,
                                   [&](int x, int y) {
                                       const int to = y * 8 + x;
                                       moves.push_back({static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                                                        square_[static_cast<std::size_t>(to)]});
                                   });
    }
}

void TrialBoard::Remove(const Piece& piece, int tile) {
    if (!piece.counted) return;
    const std::size_t side = piece.black ? 1 : 0;
    movers_[side] &= ~Bit(tile);
    material_[side] -= piece.material;
    weights_[side] -= piece.weight;
}

// The exact reverse of Remove; Load also uses it to count each piece for the first time.
void TrialBoard::Restore(const Piece& piece, int tile) {
    if (!piece.counted) return;
    const std::size_t side = piece.black ? 1 : 0;
    movers_[side] |= Bit(tile);
    material_[side] += piece.material;
    weights_[side] += piece.weight;
}

void TrialBoard::Make(const Move& move) {
    // Must precede the mask change below. A victim of team NONE is listed with White's pieces, so
    // when White takes it, its bit has to be cleared before the xor sets the mover's there.
    if (move.captured >= 0) Remove(pieces_[static_cast<std::size_t>(move.captured)], move.to);
    const std::int8_t mover = square_[move.from];
    const std::size_t side = pieces_[static_cast<std::size_t>(mover)].black ? 1 : 0;
    movers_[side] ^= Bit(move.from) | Bit(move.to);
    square_[move.to] = mover;
    square_[move.from] = -1;
}

void TrialBoard::Unmake(const Move& move) {
    const std::int8_t mover = square_[move.to];
    const std::size_t side = pieces_[static_cast<std::size_t>(mover)].black ? 1 : 0;
    // The same xor as in Make moves the bit back; only then does the victim's bit return.
    movers_[side] ^= Bit(move.from) | Bit(move.to);
    square_[move.from] = mover;
    square_[move.to] = move.captured;
    if (move.captured >= 0) Restore(pieces_[static_cast<std::size_t>(move.captured)], move.to);
}

int TrialBoard::Evaluate() const {
    // Each step rounds to float as the engine's arithmetic always has; the sums themselves are
    // whole numbers small enough to be exact.
    const float whiteSum = static_cast<float>(weights_[0]);
    const float blackSum = static_cast<float>(weights_[1]);
    const float black = blackSum / 100.0f + static_cast<float>(material_[1]);
    const float white = whiteSum / 100.0f + static_cast<float>(material_[0]);
    // Positive favours Black. Material 39 against 38 with weights 50 against 0 gives (39.5 - 38) *
    // 100 = 150.
    const float score = (black - white) * 100.0f;
    return static_cast<int>(std::nearbyint(score));
}

bool TrialBoard::TakesBlackKing(const Move& move) const {
    if (move.captured < 0) return false;
    const Piece& victim = pieces_[static_cast<std::size_t>(move.captured)];
    return victim.kind == PieceType::KING && victim.team == PlayerTeam::BLACK;
}

}  // namespace tileboard
