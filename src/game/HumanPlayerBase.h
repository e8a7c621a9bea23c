// What every human player shares: a state machine that turns pointer presses and releases over
// a board view into a legal Move of the side to move, and hands it to the controller through
// onMoveChosen. It never changes the board.
//
// Drag and drop, or tap then tap: a press on an own piece picks it up (its targets marked) and
// it follows the pointer; the move is made when it is let go over a target, and only then. Let
// go anywhere else it goes back to its square and stays selected, so a tap on a target (a press
// and its release there) makes the move; a tap on another square drops the selection, and a
// tap on the selected piece itself too. The family members differ in how a pointer is mapped to
// the board and in a few details set by their Rules.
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
struct Ray;
}  // namespace platform

class HumanPlayerBase : public Player {
public:
    // ChoosingPromotion: the promotion chooser is open for a pawn move made by touch.
    enum class InputState { None = 0, PieceSelected = 1, DraggingPiece = 2, ChoosingPromotion = 3 };

    InputState currentState = InputState::None;
    platform::Ref<BoardView> boardUI;
    platform::Ref<platform::Camera> cam;
    Coord selectedPieceSquare;
    Board& board;
    // Offered for a promotion made by touch; without one every promotion made without Left Alt
    // is a queen.
    platform::Ref<PromotionChooser> promotionChooser;
    // Every promotion becomes a queen at once, without the choice (a setting of the player's).
    bool alwaysQueen = false;

    void Update() override;
    void NotifyTurnToMove() override;
    // Drops the selection (and an open promotion choice) without a move, and puts a carried
    // piece back; nothing in state None.
    void CancelPieceSelection();

protected:
    struct Rules {
        // The game scenes' players: marks reset before a selection, their log lines, and the
        // wrong-square sound.
        bool tapFamilyDetails = false;
        bool logDragging = false;  // "Dragging pawn" each time a piece is let go
    };

    // Where the pointer is on the board this frame.
    struct Aim {
        bool onSquare = false;                   // over a square or a piece (never the one carried) ...
        platform::Vector3 squarePoint{0, 0, 0};  // ... whose board point this is
        bool carried = false;                    // a carried piece can be drawn ...
        platform::Vector3 carryPoint{0, 0, 0};   // ... here
    };

    HumanPlayerBase(Board& board, BoardView& view, platform::Camera* camera, Rules rules);

    virtual Aim AimAt(platform::Vector2 screen) const = 0;
    // True while board input is locked (a computer move still animating).
    virtual bool InputLocked() const { return false; }
    // This frame's primary pointer as the player reads it: by default as it is.
    virtual PointerInput ReadPointer() { return PointerInput::Read(); }
    // A piece was picked up by the press under way.
    virtual void PieceLifted() {}

    // The aim of the members that pick squares by a ray from the camera: the object the ray
    // hits first, and the view's carry point.
    Aim AimAlongRay(platform::Vector2 screen) const;

private:
    Rules rules;
    PointerInput pointer;
    Move pendingPromotion;
    // The press under way picked up the piece that was already selected.
    bool liftedAgain_ = false;
    // The pointer has moved further than a tap since the press: the piece follows it.
    bool carrying_ = false;
    platform::Vector2 pressedAt_{0, 0};
    // A press with a piece selected landed off the own pieces: its release (a tap) chooses the
    // target.
    bool aiming_ = false;

    void HandleInput();
    void HandleSelected(const Aim& aim);
    void HandleDragMovement(const Aim& aim);
    bool OwnPieceUnder(const Aim& aim, Coord& square) const;
    void PickUp(Coord square);
    void Lift(bool again);
    void PutBack();
    void Drop(const Aim& aim);
    void TapTarget(const Aim& aim);
    Move FindMove(Coord startSquare, Coord targetSquare) const;
    void MakeMove(Move move);
    void HandlePromotionChoice();
    void ChooseMove(Move move);
};
