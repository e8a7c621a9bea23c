// The 3D board of the scene against the computer ("Ai3D"): Board3D, except that every move
// slides, whoever made it (the game holds the computer's reply until a player has seen their
// own move), and the end of each slide is reported (the game then passes the turn on the
// clocks and unlocks the board). It re-marks the last move when a selection is dropped, and
// logs each marker it removes.
#pragma once

#include "view/Board3D.h"

class Board3DAi : public Board3D {
public:
    // Raised at the end of each slide, between the models' rebuild and the marks.
    platform::Event<> onSlideEnded;

    Board3DAi() = default;
    Board3DAi(const Board3DAi&) = delete;

    // Always slides, whoever made the move.
    void OnMoveMade(const Board& board, Move move, bool animate) override;
    // The last move is marked again.
    void DeselectSquare(Coord coord) override;

protected:
    void EndOfSlide(const Board& board, Coord start) override;
    void MarkerRemoved(const platform::GameObject& tile, const platform::GameObject& marker,
                       std::size_t index) override;
    const char* highlightMoveLine() const override { return "High Light Moves"; }
    bool logsUpdatePosition() const override { return false; }
};
