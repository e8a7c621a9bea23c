// The controller of the 3D scene against the computer ("Ai3D"): the player plays moves on the
// 3D board (HumanPlayer3DAi), the computer answers, each move slides on Board3DAi and board
// input stays locked (Globals.inputLock) from each move until its slide has ended; then the
// controller passes the clocks on.
// Player 1 playing black gives the computer white and turns the camera to black's side once.
// The captured pieces go into the model trays as in pass-and-play; nothing is taken back.
#pragma once

#include "game/GameManager3DBase.h"
#include "platform/object/Ref.h"

class GameManager3DAi : public GameManager3DBase {
public:
    static inline platform::Ref<GameManager3DAi> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    std::unique_ptr<HumanPlayerBase> CreateHumanPlayer(Board& board) override;
    // Player types from player 1's colour; input unlocked for the new game.
    void SetUpScene() override;
    // Locks input and lets the view show the move.
    void ShowMove(Move move) override;
    // The clocks pass on when a move's slide has ended (SlideEnded), and follow the side to
    // move from the start; the camera turn the set-up asked for starts with the game.
    void ShowTurn() override;
    bool takeBackKey() const override { return false; }
    // With no slide to wait for, the clocks pass on at once.
    void MoveMadeOutOfSight() override;

private:
    bool turnCameraAtStart_ = false;

    // The clocks (and the HUD's turn highlight) to the side now to move, and the board
    // unlocked.
    void SlideEnded();
};
