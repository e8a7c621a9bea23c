// The controller of the 3D pass-and-play scene "Human3D": two people tap their moves on the
// 3D board (HumanPlayer3D), each move slides on Board3D, the captured pieces stand in the
// model trays, a move can be taken back once per turn, and after every move (and every
// take-back) the camera turns round to the player whose turn it is, behind a short fade.
#pragma once

#include "game/GameManager3DBase.h"
#include "platform/object/Ref.h"

class GameManager3D : public GameManager3DBase {
public:
    static inline platform::Ref<GameManager3D> instance;

    void Awake() override;

protected:
    std::unique_ptr<HumanPlayerBase> CreateHumanPlayer(Board& board) override;
    void SetUpScene() override { TakePlayerTypesFromSeats(); }
    // The clocks, and the camera turned to the side to move (while two people play).
    void ShowTurn() override;
    void TakenBack() override;
};
