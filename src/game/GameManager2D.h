// The controller of the flat game scenes: "Human2D" (two people on one device) and "Ai2D"
// (against the computer; the seats tell which). Taps through HumanPlayer2D, moves
// slide on the flat view, captured pieces go to the picture trays. When player 1 plays black
// the board is seen from black's side, and against the computer the computer then opens.
#pragma once

#include "game/FlatPieceTrays.h"
#include "game/GameManagerBase.h"
#include "platform/object/Ref.h"

#include <memory>

struct PieceTheme;

class GameManager2D : public GameManagerBase {
public:
    static inline platform::Ref<GameManager2D> instance;

    // p1CutPiece, p2CutPiece, blankImage and the piece pictures of the trays.
    FlatPieceTrays cutPieceTrays;
    // Turned half a circle when player 1 plays black: the camera and the backdrop about their
    // viewing axis, and each direct child of the wooden board (the squares with their pieces,
    // the frame, the coordinates) about its own, so the pieces stand upright again.
    platform::Ref<platform::GameObject> woodenBoard;
    platform::Ref<platform::GameObject> MainCamera;
    platform::Ref<platform::GameObject> background;

    void Awake() override;
    // The trays and the promotion choice follow the board's pieces, drawn again when the set
    // or the screen's size changes.
    void Update() override;

protected:
    std::unique_ptr<HumanPlayerBase> CreateHumanPlayer(Board& board) override;
    PieceTrays* trays() override { return &cutPieceTrays; }
    // The slide, with the sound of a piece set down (a capture has its own).
    void ShowMove(Move move) override;
    void SetUpScene() override;
    bool swipesThroughGame() const override { return true; }
    // The camera and the board turned half a circle more, the cards changed places.
    void TurnBoard(bool flipped) override;

private:
    // The board's pieces the trays last took their pictures from (kept, so a new set is never
    // mistaken for it).
    std::shared_ptr<const PieceTheme> traysTheme_;

    void HalfTurn();
    void TakeBoardPieces();
};
