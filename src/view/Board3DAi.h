// The 3D board of the scene against the computer ("Ai3D"): Board3D, except that every move
// slides, a computer's move only after a 2-second pause, and the end of each slide switches
// the clocks to the side now to move and unlocks the human player's input (Globals.inputLock,
// which the controller sets when the move is made). It re-marks the last move when a
// selection is dropped, and logs each marker it removes.
#pragma once

#include "view/Board3D.h"

class Board3DAi : public Board3D {
public:
    static constexpr float computerMoveDelaySeconds = 2;

    // Raised at the end of each slide, between the models' rebuild and the marks: the game
    // switches the clocks to the side to move there (the view sits below the HUD).
    platform::Event<> onChangingMove;

    Board3DAi() = default;
    Board3DAi(const Board3DAi&) = delete;

    // `aiTurn`: the computer made the move; it is shown after the pause. Always slides.
    void OnMoveMade(const Board& board, Move move, bool aiTurn) override;
    // The last move is marked again.
    void DeselectSquare(Coord coord) override;
    void OnDestroy() override;

protected:
    void EndOfSlide(const Board& board, Coord start) override;
    void MarkerRemoved(const platform::GameObject& tile, const platform::GameObject& marker,
                       std::size_t index) override;
    const char* highlightMoveLine() const override { return "High Light Moves"; }
    bool logsUpdatePosition() const override { return false; }
};
