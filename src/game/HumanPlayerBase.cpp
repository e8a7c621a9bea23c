// The state machine of the human players and the move look-up with its promotion rule.
#include "game/HumanPlayerBase.h"

#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "core/MoveGenerator.h"
#include "core/Piece.h"
#include "game/InGameSound.h"
#include "game/PromotionChooser.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "view/BoardView.h"
#include "view/TapTurnGesture.h"

HumanPlayerBase::HumanPlayerBase(Board& board, BoardView& view, platform::Camera* camera, Rules rules)
    : boardUI(view), cam(camera), board(board), rules(rules) {}

void HumanPlayerBase::Update() { HandleInput(); }

void HumanPlayerBase::NotifyTurnToMove() {
    if (rules.tapFamilyDetails) DevLog::Log("Start Method");
}

HumanPlayerBase::Aim HumanPlayerBase::AimAlongRay(platform::Vector2 screen) const {
    Aim aim;
    if (!cam || !boardUI) return aim;
    const platform::Ray ray = cam->ScreenPointToRay(screen);
    aim.carried = boardUI->CarryPoint(ray, aim.carryPoint);
    // A piece being carried hangs under the pointer: the ray looks past it, at the square or
    // piece it would be let go on.
    const platform::Transform* carried = carrying_ ? &boardUI->PieceHolder(selectedPieceSquare) : nullptr;
    for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(ray)) {
        if (carried && hit.transform().IsChildOf(*carried)) continue;
        aim.onSquare = true;
        aim.squarePoint = hit.transform().position();
        break;
    }
    return aim;
}

void HumanPlayerBase::HandleInput() {
    // Nothing to play on while the scene is being taken down.
    if (!boardUI) return;
    pointer = ReadPointer();
    // The chooser reads its own taps: it may stand where no board square is.
    if (currentState == InputState::ChoosingPromotion) {
        HandlePromotionChoice();
        return;
    }
    if (pointer.secondaryPressed) {
        CancelPieceSelection();
        return;
    }
    const Aim aim = AimAt(pointer.position);
    Coord square;
    switch (currentState) {
        case InputState::DraggingPiece: HandleDragMovement(aim); break;
        case InputState::PieceSelected: HandleSelected(aim); break;
        case InputState::None:
            if (pointer.pressed && !InputLocked() && OwnPieceUnder(aim, square)) PickUp(square);
            break;
        case InputState::ChoosingPromotion: break;
    }
}

bool HumanPlayerBase::OwnPieceUnder(const Aim& aim, Coord& square) const {
    if (!aim.onSquare || !boardUI->TryGetSquareUnderMouse(aim.squarePoint, square)) return false;
    return Piece::IsColour(board.Square[BoardRepresentation::IndexFromCoord(square)], board.ColourToMove);
}

void HumanPlayerBase::PickUp(Coord square) {
    // The last move stays marked while the player picks the next.
    if (rules.tapFamilyDetails) boardUI->ResetSquareColours(true);
    selectedPieceSquare = square;
    boardUI->HighlightLegalMoves(board, selectedPieceSquare);
    boardUI->SelectSquare(selectedPieceSquare);
    Lift(false);
}

void HumanPlayerBase::Lift(bool again) {
    currentState = InputState::DraggingPiece;
    liftedAgain_ = again;
    carrying_ = false;
    pressedAt_ = pointer.position;
    PieceLifted();
}

// A press picks up an own piece (the selected one again, or another in its place); any other
// press waits for its release.
void HumanPlayerBase::HandleSelected(const Aim& aim) {
    if (pointer.pressed) {
        Coord square;
        if (OwnPieceUnder(aim, square)) {
            if (square == selectedPieceSquare) {
                Lift(true);
            } else {
                CancelPieceSelection();
                PickUp(square);
            }
            return;
        }
        aiming_ = true;
    }
    if (aiming_ && !pointer.held) {
        aiming_ = false;
        if (pointer.tapped) TapTarget(aim);
    }
}

// The piece follows the pointer once it has moved further than a tap would; a press let go
// before that was a tap on the piece.
void HumanPlayerBase::HandleDragMovement(const Aim& aim) {
    if (!carrying_ && glm::length(pointer.position - pressedAt_) >
                          TapTurnGesture::ThresholdPixels(platform::Screen::width(), platform::Screen::height())) {
        carrying_ = true;
    }
    if (carrying_ && aim.carried) boardUI->DragPiece(selectedPieceSquare, aim.carryPoint, pointer.fromTouch);
    if (pointer.released) {
        Drop(aim);
    } else if (!pointer.held) {
        // The system took the finger: the piece goes back, still selected.
        PutBack();
    }
}

void HumanPlayerBase::PutBack() {
    boardUI->ResetPiecePosition(selectedPieceSquare);
    currentState = InputState::PieceSelected;
    carrying_ = false;
}

// Let go over a target the move is made, the piece sliding the rest of the way from where it
// is; anywhere else it goes back to its square and stays selected.
void HumanPlayerBase::Drop(const Aim& aim) {
    if (rules.logDragging) DevLog::Log("Dragging pawn");
    if (!carrying_) {
        // A tap on the piece: on the one already selected it drops the selection.
        PutBack();
        if (liftedAgain_) {
            currentState = InputState::None;
            boardUI->DeselectSquare(selectedPieceSquare);
        }
        return;
    }
    Coord target;
    const bool onBoard = aim.onSquare && boardUI->TryGetSquareUnderMouse(aim.squarePoint, target);
    const Move move = onBoard ? FindMove(selectedPieceSquare, target) : Move::InvalidMove();
    if (move.IsInvalid()) {
        const bool ownPiece =
            onBoard && Piece::IsColour(board.Square[BoardRepresentation::IndexFromCoord(target)], board.ColourToMove);
        if (onBoard && !ownPiece && rules.tapFamilyDetails) InGameSound::wrongsqaretapped();
        PutBack();
        return;
    }
    carrying_ = false;
    MakeMove(move);
}

// A tap with a piece selected: on a target it makes the move; anywhere else it drops the
// selection (with the wrong-square sound over a square no move goes to).
void HumanPlayerBase::TapTarget(const Aim& aim) {
    Coord target;
    if (!aim.onSquare || !boardUI->TryGetSquareUnderMouse(aim.squarePoint, target)) {
        CancelPieceSelection();
        return;
    }
    const Move move = FindMove(selectedPieceSquare, target);
    if (move.IsInvalid()) {
        if (rules.tapFamilyDetails) InGameSound::wrongsqaretapped();
        CancelPieceSelection();
        return;
    }
    MakeMove(move);
}

// The first legal move between the two squares; of the promotions, the queen, or with Left
// Alt held the first other one (the knight, as the generator lists them).
Move HumanPlayerBase::FindMove(Coord startSquare, Coord targetSquare) const {
    const bool tap = rules.tapFamilyDetails;
    if (tap) DevLog::Log("Handle Piece Placement");
    const int startIndex = BoardRepresentation::IndexFromCoord(startSquare);
    const int targetIndex = BoardRepresentation::IndexFromCoord(targetSquare);
    const bool wantsKnight = platform::Input::GetKey(platform::KeyCode::LeftAlt);
    MoveGenerator moveGenerator;
    const MoveList moves = moveGenerator.GenerateMoves(board, true);

    for (const Move move : moves) {
        if (move.StartSquare() != startIndex || move.TargetSquare() != targetIndex) continue;
        if (!move.IsPromotion()) return move;
        const bool queen = move.MoveFlag() == Move::Flag::PromoteToQueen;
        if (!wantsKnight) {
            if (queen) return move;
            if (tap) DevLog::Log("Cut");
        } else if (!queen) {
            return move;
        }
    }
    return Move::InvalidMove();
}

void HumanPlayerBase::MakeMove(Move move) {
    if (rules.tapFamilyDetails) DevLog::Log("Move is Legal");
    const bool wantsKnight = platform::Input::GetKey(platform::KeyCode::LeftAlt);
    // Every pointer, mouse or finger, gets the four pieces to choose from, unless the player
    // always takes the queen; Left Alt is the keyboard's quick knight.
    if (move.IsPromotion() && !wantsKnight && promotionChooser && !alwaysQueen) {
        // The pawn waits on its square for the choice.
        boardUI->ResetPiecePosition(selectedPieceSquare);
        pendingPromotion = move;
        currentState = InputState::ChoosingPromotion;
        promotionChooser->Show(board.WhiteToMove);
        return;
    }
    ChooseMove(move);
}

void HumanPlayerBase::HandlePromotionChoice() {
    if (!pointer.pressed || !promotionChooser) return;
    const int flag = promotionChooser->FlagAt(pointer.position);
    promotionChooser->Hide();
    // Only the flag changes. No second look-up is needed, since the piece chosen has no bearing on
    // whether the pawn's move is legal.
    ChooseMove(Move(pendingPromotion.StartSquare(), pendingPromotion.TargetSquare(), flag));
}

void HumanPlayerBase::ChooseMove(Move move) {
    currentState = InputState::None;
    aiming_ = false;
    ChoseMove(move);
}

void HumanPlayerBase::CancelPieceSelection() {
    aiming_ = false;
    carrying_ = false;
    if (currentState == InputState::None) return;
    if (currentState == InputState::ChoosingPromotion && promotionChooser) promotionChooser->Hide();
    currentState = InputState::None;
    if (!boardUI) return;
    boardUI->DeselectSquare(selectedPieceSquare);
    boardUI->ResetPiecePosition(selectedPieceSquare);
}
