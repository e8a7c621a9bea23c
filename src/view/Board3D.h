// The 3D board of the pass-and-play scene "Human3D" (and the 3D book viewer): tiles copied from
// the `cube` template, piece models rebuilt from the board, markers copied onto the tiles, and
// the 0.6-second slide of a moved piece's holder. Board3DAi changes a few steps of it.
#pragma once

#include "platform/object/Event.h"
#include "view/Board3DView.h"

class Board3D : public Board3DView {
public:
    static constexpr float moveAnimationSeconds = 0.6f;

    // The tile template: an object of unit size with no children; set in the scene.
    platform::Ref<platform::GameObject> cube;
    // Raised as a piece starts to slide (the game plays its sound).
    platform::Event<> onSlideStarted;

    Board3D() = default;
    Board3D(const Board3D&) = delete;

    void Awake() override;

    void UpdatePosition(const Board& board) override;
    void HighlightLegalMoves(Board& board, Coord fromSquare) override;
    void SelectSquare(Coord coord) override;
    // The last move is not marked again.
    void DeselectSquare(Coord coord) override;
    void ResetSquareColours(bool highlight) override;
    void SetSquareColours(const SquareColours& light, const SquareColours& dark) override;
    platform::Routine AnimateMove(Move move, const Board& board) override;

protected:
    platform::GameObject& MakeTile(int file, int rank) override;
    void HighlightMove(Move move) override;

    // The slide of the start square's holder; `end` then finishes it.
    platform::Routine SlideHolder(Move move, std::function<void()> end);
    // The end of a slide: the models rebuilt from the board, the marks of the move, the
    // holder back on its square.
    virtual void EndOfSlide(const Board& board, Coord start);
    // Logs each removed marker (Board3DAi).
    virtual void MarkerRemoved(const platform::GameObject& /*tile*/, const platform::GameObject& /*marker*/,
                               std::size_t /*index*/) {}
    virtual const char* highlightMoveLine() const { return "HighLight Move"; }
    virtual bool logsUpdatePosition() const { return true; }

    // A copy of a marker template on the square's tile (PlaceMarkOn).
    void PlaceMarker(Coord square, const platform::Ref<platform::GameObject>& marker, bool once = false);
};
