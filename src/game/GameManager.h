// The analysis board's controller: a human drags the pieces on the flat view (HumanPlayer)
// against the computer, or watches it play itself. Beside the board it shows the engine's
// diagnostics (depth, evaluation, best move) in four colours and a chess clock per side, and
// the E key exports the game. The computer's moves slide; a human's drop shows at once.
#pragma once

#include "game/DiagnosticsText.h"
#include "game/GameManagerBase.h"
#include "platform/object/Ref.h"

class Clock;

namespace platform {
class Label;
}

class GameManager : public GameManagerBase {
public:
    static inline platform::Ref<GameManager> instance;

    // [0] depth, [1] evaluation, [2] move, [3] the version line.
    DiagnosticsText::Colours colors{platform::Color::White(), platform::Color::White(), platform::Color::White(),
                                    platform::Color::White()};
    bool useClocks = false;
    platform::Ref<Clock> whiteClock;
    platform::Ref<Clock> blackClock;
    platform::Ref<platform::Label> aiDiagnosticsUI;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A new game against the computer with the human's side at the bottom, the clocks full
    // again.
    void NewGame(bool humanPlaysWhite);
    // The computer against itself, white at the bottom, the clocks full again.
    void NewComputerVersusComputerGame();
    using GameManagerBase::NewGame;

    // The diagnostics text for the record the computer last published.
    std::string DiagnosticsLine() const;

protected:
    std::unique_ptr<HumanPlayerBase> CreateHumanPlayer(Board& board) override;
    // The computer's move slides; a dropped piece is drawn in place at once.
    void ShowMove(Move move) override;
    bool writesTurnLog() const override { return false; }
    bool exportKey() const override { return true; }

private:
    // The diagnostics belong to the side that searched: a black search's scores are turned
    // round so the evaluation is always white's.
    bool diagnosticsFromBlack = false;

    void ResetClocks();
    void StopClocks();
};
