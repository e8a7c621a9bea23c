// The 3D board of the controller variant GameManagerPlus: engine-made cube tiles scaleFactor
// units wide, squares marked by tinting the tiles, and piece models moved from square to square
// rather than rebuilt, with the castling rook's slide, the pawn taken en passant and the
// promoted piece handled by the view itself. Model removals take effect at once.
#pragma once

#include "view/Board3DView.h"

namespace Chess::Game {

class BoardPlus : public Board3DView {
public:
    // How long a slide takes, seconds (GameManagerPlus waits as long after each move).
    float moveAnimDuration = 0.15f;
    // The size of a tile and the distance between tile centres.
    int scaleFactor = 1;

    BoardPlus() = default;
    BoardPlus(const BoardPlus&) = delete;

    int scale() const override { return scaleFactor; }

    void Awake() override;

    // A full rebuild (a new game, a take-back).
    void UpdatePosition(const Board& board) override { UpdatePosition(board, true); }
    // With `newGame` every holder is rebuilt; without, each holder left with two models loses
    // its first (the piece captured there).
    void UpdatePosition(const Board& board, bool newGame);
    // Castling also slides the rook; `animate` slides the moving model, otherwise it jumps.
    void OnMoveMade(const Board& board, Move move, bool animate) override;
    void HighlightLegalMoves(Board& board, Coord fromSquare) override;
    void SelectSquare(Coord coord) override;
    void DeselectSquare(Coord coord) override;
    void ResetSquareColours(bool highlight) override;
    // Its tints are made from the square colours: every square is tinted again.
    void SetSquareColours(const SquareColours& light, const SquareColours& dark) override;
    // The slide of the start square's model; at its end the model joins the target square.
    platform::Routine AnimateMove(Move move, const Board& board) override;

protected:
    platform::GameObject& MakeTile(int file, int rank) override;
    void HighlightMove(Move move) override;

private:
    void Castling(const Board& board, Move move);
    void Promotion(const Board& board, Move move);
    // The moved model on its new square, and what the move took or turned it into.
    void Land(const Board& board, Move move, platform::GameObject* model);
    // The square takes one of the theme's colours for its kind (light or dark).
    void Tint(Coord square, platform::Color SquareColours::*which);
    void RemoveFirstModel(Coord square);
};

}  // namespace Chess::Game
