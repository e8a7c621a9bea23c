// The flat game's set-up and its human player.
#include "game/GameManager2D.h"

#include "game/GameUi.h"
#include "game/HudLayout.h"
#include "game/HumanPlayer2D.h"
#include "game/InGameSound.h"
#include "game/PromotionChooser.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "view/BoardUI.h"
#include "view/BoardView.h"
#include "view/PieceTheme.h"

void GameManager2D::Awake() { instance = this; }

// OnMoveChosen clears moveCaptured before the board makes the move, and PieceCaptured sets it
// during that, so the flag already describes this move.
void GameManager2D::ShowMove(Move move) {
    GameManagerBase::ShowMove(move);
    if (!moveCaptured) InGameSound::chipMove();
}

std::unique_ptr<HumanPlayerBase> GameManager2D::CreateHumanPlayer(Board& board) {
    return std::make_unique<HumanPlayer2D>(board, *boardUI, platform::Camera::main());
}

// Player 1 sits at the bottom of the screen; against the computer, it plays player 2's seat.
void GameManager2D::SetUpScene() {
    TakePlayerTypesFromSeats();
    if (!seats.one.white) HalfTurn();
}

void GameManager2D::HalfTurn() {
    const platform::Vector3 halfTurn{0, 0, 180};
    if (MainCamera) MainCamera->transform().Rotate(halfTurn);
    if (background) background->transform().Rotate(halfTurn);
    if (woodenBoard) {
        for (std::size_t i = 0; i < woodenBoard->transform().childCount(); i++) {
            woodenBoard->transform().GetChild(i).Rotate(halfTurn);
        }
    }
}

// Player 1's card goes to the top while the board is seen from player 2's side.
void GameManager2D::TurnBoard(bool flipped) {
    HalfTurn();
    HudLayout* layout = hud ? hud->GetComponent<HudLayout>() : nullptr;
    if (layout) layout->SetSwapped(flipped);
}

void GameManager2D::Update() {
    GameManagerBase::Update();
    // The board draws its pieces again when the set changes or the screen's size does.
    const auto* view = dynamic_cast<const BoardUI*>(boardUI.get());
    if (view && view->pieceTheme != traysTheme_) TakeBoardPieces();
}

// The trays and the promotion choice in the pieces the board shows.
void GameManager2D::TakeBoardPieces() {
    const auto* view = dynamic_cast<const BoardUI*>(boardUI.get());
    if (!view || !view->pieceTheme) return;
    const PieceTheme& theme = *view->pieceTheme;
    traysTheme_ = view->pieceTheme;
    for (int i = 0; i < PieceSprites::count; i++) {
        cutPieceTrays.whitePieces[static_cast<std::size_t>(i)] = theme.whitePieces[i];
        cutPieceTrays.blackPieces[static_cast<std::size_t>(i)] = theme.blackPieces[i];
    }
    cutPieceTrays.Redraw();
    if (promotionChooser) promotionChooser->TakePieces(theme);
}
