// What every human player shares: a state machine that turns pointer presses over a board
// view into a legal Move of the side to move, and hands it to the controller through
// onMoveChosen. It never changes the board. The family members differ in how a pointer is
// mapped to a board point, whether a piece follows the pointer (drag) or waits for a second
// tap (tap), and a few details set by their Rules.
#pragma once

#include "core/Board.h"
#include "core/Coord.h"
#include "core/Move.h"
#include "engine/Player.h"
#include "game/PointerInput.h"
#include "platform/Math.h"
#include "platform/object/Ref.h"

class BoardView;
class PromotionChooser;

namespace platform {
class Camera;
}

class HumanPlayerBase : public Player {
public:
    // ChoosingPromotion: the promotion chooser is open for a pawn move made by touch.
    enum class InputState { None = 0, PieceSelected = 1, DraggingPiece = 2, ChoosingPromotion = 3 };

    InputState currentState = InputState::None;
    platform::Ref<BoardView> boardUI;
    platform::Ref<platform::Camera> cam;
    Coord selectedPieceSquare;
    Board& board;
    // Offered for a promotion made by touch (tap family); without one every promotion made
    // without Left Alt is a queen.
    platform::Ref<PromotionChooser> promotionChooser;
    // Every promotion becomes a queen at once, without the choice (a setting of the player's).
    bool alwaysQueen = false;

    void Update() override;
    void NotifyTurnToMove() override;
    // Drops the selection (and an open promotion choice) without a move; nothing in state None.
    void CancelPieceSelection();

protected:
    struct Rules {
        bool dragFamily = false;        // pick up and drag; otherwise tap, then tap
        bool tapFamilyDetails = false;  // marks reset before a selection, log lines, wrong-square sound
        bool resetBeforeMove = true;    // the piece goes back to its square before the move look-up
        bool logDragging = false;       // "Dragging pawn" at each placement
    };

    HumanPlayerBase(Board& board, BoardView& view, platform::Camera* camera, Rules rules);

    // The board point of the pointer for selection and placement, and the one a dragged piece
    // follows. False when the pointer is over nothing: the frame is then ignored.
    virtual bool MapPointer(platform::Vector2 screen, platform::Vector3& squarePoint, platform::Vector3& dragPoint) = 0;
    // True while board input is locked (a computer move still animating).
    virtual bool InputLocked() const { return false; }
    // This frame's primary pointer as the player reads it: by default as it is; the 3D
    // players see a press only once it has turned out to be a tap, not a turn of the camera.
    virtual PointerInput ReadPointer() const { return PointerInput::Read(); }

    // The position of the object a ray from the camera through `screen` hits first, and the
    // hit point itself: the mapping of the members that pick squares by ray cast.
    bool RayHit(platform::Vector2 screen, platform::Vector3& objectPosition, platform::Vector3& hitPoint) const;

private:
    Rules rules;
    PointerInput pointer;
    Move pendingPromotion;

    void HandleInput();
    void HandlePieceSelection(platform::Vector3 point);
    void HandleDragMovement(platform::Vector3 squarePoint, platform::Vector3 dragPoint);
    void HandlePiecePlacement(platform::Vector3 point);
    void HandlePromotionChoice();
    void TryMakeMove(Coord startSquare, Coord targetSquare);
    void ChooseMove(Move move);
};
