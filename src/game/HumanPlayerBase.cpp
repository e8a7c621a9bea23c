// The state machine of the human players and the move look-up with its promotion rule.
#include "game/HumanPlayerBase.h"

#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "core/MoveGenerator.h"
#include "core/Piece.h"
#include "game/InGameSound.h"
#include "game/PromotionChooser.h"
#include "platform/input/Input.h"
#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "view/BoardView.h"

HumanPlayerBase::HumanPlayerBase(Board& board, BoardView& view, platform::Camera* camera, Rules rules)
    : boardUI(view), cam(camera), board(board), rules(rules) {}

void HumanPlayerBase::Update() { HandleInput(); }

void HumanPlayerBase::NotifyTurnToMove() {
    if (rules.tapFamilyDetails) DevLog::Log("Start Method");
}

bool HumanPlayerBase::RayHit(platform::Vector2 screen, platform::Vector3& objectPosition,
                             platform::Vector3& hitPoint) const {
    if (!cam) return false;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(cam->ScreenPointToRay(screen), hit)) return false;
    objectPosition = hit.transform().position();
    hitPoint = hit.point;
    return true;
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
    platform::Vector3 squarePoint, dragPoint;
    if (!MapPointer(pointer.position, squarePoint, dragPoint)) return;

    switch (currentState) {
        case InputState::DraggingPiece: HandleDragMovement(squarePoint, dragPoint); break;
        case InputState::PieceSelected:
            if (pointer.held) HandlePiecePlacement(squarePoint);
            break;
        case InputState::None:
            if (!InputLocked()) HandlePieceSelection(squarePoint);
            break;
        case InputState::ChoosingPromotion: break;
    }
    if (pointer.secondaryPressed) CancelPieceSelection();
}

void HumanPlayerBase::HandlePieceSelection(platform::Vector3 point) {
    if (!pointer.pressed) return;
    if (!boardUI->TryGetSquareUnderMouse(point, selectedPieceSquare)) return;
    const int index = BoardRepresentation::IndexFromCoord(selectedPieceSquare);
    if (!Piece::IsColour(board.Square[index], board.ColourToMove)) return;
    // The last move stays marked while the player picks the next.
    if (rules.tapFamilyDetails) boardUI->ResetSquareColours(true);
    boardUI->HighlightLegalMoves(board, selectedPieceSquare);
    boardUI->SelectSquare(selectedPieceSquare);
    currentState = rules.dragFamily ? InputState::DraggingPiece : InputState::PieceSelected;
}

void HumanPlayerBase::HandleDragMovement(platform::Vector3 squarePoint, platform::Vector3 dragPoint) {
    boardUI->DragPiece(selectedPieceSquare, dragPoint);
    if (pointer.released) HandlePiecePlacement(squarePoint);
}

void HumanPlayerBase::HandlePiecePlacement(platform::Vector3 point) {
    if (rules.logDragging) DevLog::Log("Dragging pawn");
    Coord target;
    if (!boardUI->TryGetSquareUnderMouse(point, target)) {
        CancelPieceSelection();
        return;
    }
    if (target == selectedPieceSquare) {
        boardUI->ResetPiecePosition(selectedPieceSquare);
        if (currentState == InputState::DraggingPiece) {
            // Put down where it was picked up: the next press chooses the target.
            currentState = InputState::PieceSelected;
        } else if (rules.dragFamily) {
            // A second tap on the selected piece drops the selection.
            currentState = InputState::None;
            boardUI->DeselectSquare(selectedPieceSquare);
        }
        // The tap family keeps the selection: this runs every frame the finger is held.
        return;
    }
    const int targetIndex = BoardRepresentation::IndexFromCoord(target);
    if (Piece::IsColour(board.Square[targetIndex], board.ColourToMove)) {
        CancelPieceSelection();
        HandlePieceSelection(point);
        return;
    }
    if (rules.resetBeforeMove) boardUI->ResetPiecePosition(selectedPieceSquare);
    TryMakeMove(selectedPieceSquare, target);
}

// The first legal move between the two squares; of the promotions, the queen, or with Left
// Alt held the first other one (the knight, as the generator lists them).
void HumanPlayerBase::TryMakeMove(Coord startSquare, Coord targetSquare) {
    const bool tap = rules.tapFamilyDetails;
    if (tap) DevLog::Log("Handle Piece Placement");
    const int startIndex = BoardRepresentation::IndexFromCoord(startSquare);
    const int targetIndex = BoardRepresentation::IndexFromCoord(targetSquare);
    const bool wantsKnight = platform::Input::GetKey(platform::KeyCode::LeftAlt);
    MoveGenerator moveGenerator;
    const MoveList moves = moveGenerator.GenerateMoves(board, true);

    Move chosenMove = Move::InvalidMove();
    for (const Move move : moves) {
        if (move.StartSquare() != startIndex || move.TargetSquare() != targetIndex) continue;
        if (!move.IsPromotion()) {
            chosenMove = move;
            break;
        }
        const bool queen = move.MoveFlag() == Move::Flag::PromoteToQueen;
        if (!wantsKnight) {
            if (queen) {
                chosenMove = move;
                break;
            }
            if (tap) DevLog::Log("Cut");
        } else if (!queen) {
            chosenMove = move;
            break;
        }
    }

    if (chosenMove.IsInvalid()) {
        if (tap) InGameSound::wrongsqaretapped();
        CancelPieceSelection();
        return;
    }
    if (tap) DevLog::Log("Move is Legal");
    // Every pointer, mouse or finger, gets the four pieces to choose from, unless the player
    // always takes the queen; Left Alt is the keyboard's quick knight.
    if (chosenMove.IsPromotion() && !wantsKnight && promotionChooser && !alwaysQueen) {
        pendingPromotion = chosenMove;
        currentState = InputState::ChoosingPromotion;
        promotionChooser->Show(board.WhiteToMove);
        return;
    }
    ChooseMove(chosenMove);
}

void HumanPlayerBase::HandlePromotionChoice() {
    if (!pointer.pressed || !promotionChooser) return;
    const int flag = promotionChooser->FlagAt(pointer.position);
    promotionChooser->Hide();
    ChooseMove(Move(pendingPromotion.StartSquare(), pendingPromotion.TargetSquare(), flag));
}

void HumanPlayerBase::ChooseMove(Move move) {
    currentState = InputState::None;
    ChoseMove(move);
}

void HumanPlayerBase::CancelPieceSelection() {
    if (currentState == InputState::None) return;
    if (currentState == InputState::ChoosingPromotion && promotionChooser) promotionChooser->Hide();
    currentState = InputState::None;
    if (!boardUI) return;
    boardUI->DeselectSquare(selectedPieceSquare);
    boardUI->ResetPiecePosition(selectedPieceSquare);
}
