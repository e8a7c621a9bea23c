// The board view interface: what the game controllers, the human players, the captured-piece
// trays and the viewers call on a board view. The flat view (BoardUI) and the 3D views offer
// the same operations; only their geometry differs. A view shows what it is told and never
// changes a Board. Main thread only.
//
// Points are world points as Vector3: the flat view reads x and y (the board lies in the x-y
// plane, z is depth toward the camera), the 3D views read x and z (y is height).
#pragma once

#include "core/Board.h"
#include "core/Coord.h"
#include "core/Move.h"
#include "core/MoveGenerator.h"
#include "platform/Bounds.h"
#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Routine.h"
#include "view/SquareColours.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class BoardView : public platform::Component {
public:
    // Whether HighlightLegalMoves marks anything (a scene setting).
    bool showLegalMoves = true;
    // True: white's first rank is nearest the player (the bottom of the screen).
    bool whiteIsBottom = true;
    // The last move told to the view, marked again by ResetSquareColours(true); the invalid
    // move until the first one. After a take-back the caller sets it to the move now last.
    Move lastMadeMove = Move::InvalidMove();
    // The square of the king in check in the position drawn last (UpdatePosition), or -1;
    // ResetSquareColours marks it whatever else it clears, since it belongs to the position.
    int checkSquare = -1;
    // The view's own generator, for the legal targets it marks.
    MoveGenerator moveGenerator;
    // How long a move's slide takes against the view's own time: 0 no slide (the move is shown
    // the next frame), 1 as usual, 2 twice as long.
    float slideScale = 1;

    // Every square's piece drawn from `board`, every piece back on its square. Marks stay.
    virtual void UpdatePosition(const Board& board) = 0;
    // Stores `move` as the last move. With `animate` the move slides (AnimateMove) and the
    // view is redrawn when the slide ends; without, the view is redrawn and the move marked at
    // once. `board` already holds the position after the move and must outlive the slide.
    virtual void OnMoveMade(const Board& board, Move move, bool animate);
    // Marks the targets of the legal moves of the piece on `fromSquare` (nothing when
    // showLegalMoves is off). The board is only read; the generator's en-passant test
    // touches and restores three squares, hence the reference.
    virtual void HighlightLegalMoves(Board& board, Coord fromSquare) = 0;
    // Marks a square as selected.
    virtual void SelectSquare(Coord coord) = 0;
    // Removes the selection and the target marks (ResetSquareColours).
    virtual void DeselectSquare(Coord coord) = 0;
    // Draws the piece of `pieceCoord` at `point`, lifted in front of the others; larger
    // `underFinger`, so that it shows round the finger carrying it.
    virtual void DragPiece(Coord pieceCoord, platform::Vector3 point, bool underFinger) = 0;
    // Where a piece carried along a pointer's ray is drawn: where the ray meets the plane the
    // pieces stand in. False when it never meets it (a ray along the plane or away from it).
    virtual bool CarryPoint(const platform::Ray& ray, platform::Vector3& point) const = 0;
    // The object that draws a square's piece (and carries it in a drag), with what hangs under it.
    virtual const platform::Transform& PieceHolder(Coord square) const = 0;
    // Puts the piece of `pieceCoord` back on its own square, at its own size.
    virtual void ResetPiecePosition(Coord pieceCoord) = 0;
    // The square under a world point. `selectedCoord` is written in every case; the result
    // says whether it lies on the board.
    virtual bool TryGetSquareUnderMouse(platform::Vector3 point, Coord& selectedCoord) const = 0;
    // A square's centre at `depth` (the flat view's z, the 3D views' height), for the side at
    // the bottom.
    virtual platform::Vector3 PositionFromCoord(int file, int rank, float depth) const = 0;
    virtual platform::Vector3 PositionFromCoord(Coord coord, float depth) const = 0;
    // Puts `whitePOV`'s side at the bottom (whiteIsBottom, then ResetSquarePositions).
    virtual void SetPerspective(bool whitePOV) = 0;
    // Removes every mark and gives every square its plain colour; with `highlight`, marks the
    // last move again.
    virtual void ResetSquareColours(bool highlight) = 0;
    // Other colours for the light and the dark squares, shown at once; the marks stay.
    virtual void SetSquareColours(const SquareColours& light, const SquareColours& dark) = 0;

    // The slide of a move, as a routine the caller starts on the view:
    //   view.lastMadeMove = move; view.StartRoutine(view.AnimateMove(move, board));
    // is OnMoveMade(board, move, true). `board` is read again when the slide ends. The piece
    // slides from where it is drawn: from its square, or from where a drag let it go (then
    // only the rest of the way, at the same speed).
    virtual platform::Routine AnimateMove(Move move, const Board& board) = 0;
    // Moves every square and piece to its place for the current whiteIsBottom and marks the
    // last move again.
    virtual void ResetSquarePositions() = 0;
    // A move is still sliding into place.
    virtual bool sliding() const = 0;

    // The piece name tag of what the view draws on `squareIndex` (0 = a1 ... 63 = h8): the
    // kind's index in the piece theme (0 pawn, 1 rook, 2 knight, 3 bishop, 4 queen, 5 king),
    // "_", and "W" or "B", as "4_B" for a black queen; "" for an empty square. The trays read
    // a captured piece from it before the view is redrawn.
    virtual std::string PieceNameTagAt(int squareIndex) const = 0;

    // The tag of a piece code ("" for a code with no picture: empty, or type 0 or 4): what
    // every view names its pieces by.
    static std::string PieceNameTag(int piece);

protected:
    BoardView() = default;

    // The fraction of a slide lasting `seconds` (scaled by slideScale) that a frame of
    // `frameSeconds` adds; all of it when there is no slide.
    float SlideStep(float frameSeconds, float seconds) const {
        return slideScale > 0 ? frameSeconds / (seconds * slideScale) : 2.0f;
    }
    BoardView(const BoardView&) = default;

    // The square of the side to move's king when it is in check, or -1.
    static int CheckedKing(const Board& board);
    // How much of a whole slide from `square` to `to` is left from `from` (1 from the square
    // itself, less from a piece let go on the way): a slide from a drop keeps the speed.
    static float SlideShare(platform::Vector3 square, platform::Vector3 from, platform::Vector3 to);
    // Where `ray` meets the plane through `onPlane` square to `normal`, ahead of its origin.
    static bool MeetPlane(const platform::Ray& ray, platform::Vector3 onPlane, platform::Vector3 normal,
                          platform::Vector3& point);

    // The targets of the legal moves of the piece on `fromSquare`, each once (the four
    // promotions share one), with whether the move takes a piece (en passant included).
    std::vector<std::pair<Coord, bool>> LegalTargets(Board& board, Coord fromSquare);
    // A copy of `mark` on a square's tile, after the holder, keeping the mark's own placement.
    // With `once`, not when the tile already has a mark of that name (a square is marked once,
    // however many moves reach it; translucent marks would darken).
    static void PlaceMarkOn(platform::Transform& tile, const platform::Ref<platform::GameObject>& mark, bool once);
};
