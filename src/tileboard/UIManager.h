// The tile board's HUD: whose turn it is, the turn count, the difficulty (the engine's depth,
// from the slider) and the winner with why the game ended, and the undo, end-turn, restart and
// exit buttons. Widgets are set in the scene.
#pragma once

#include "platform/Component.h"

namespace platform {
class Button;
class Label;
class Slider;
}  // namespace platform

namespace tileboard {

class GameManagerNew;
class MiniMax;

class UIManager : public platform::Component {
public:
    // The running HUD; a second one removes itself.
    static UIManager* Instance() { return instance_; }

    GameManagerNew* gameManager = nullptr;  // the controller's instance, taken at start
    MiniMax* minMax = nullptr;              // the controller's engine
    platform::Label* TurnText = nullptr;
    platform::Label* WinnerText = nullptr;
    platform::Label* ReasonText = nullptr;  // why the game ended
    platform::Label* TurnCountText = nullptr;
    platform::Label* DifficultyText = nullptr;
    platform::Button* UndoButton = nullptr;
    platform::Button* EndTurnButton = nullptr;
    platform::Button* RestartButton = nullptr;
    platform::Button* ExitButton = nullptr;
    platform::Slider* DifficultySlider = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayerTurnText(bool playerTurn);
    // With the game over: the restart button, the winner and why.
    void GameRestart(bool gameOver, bool isWhiteWin);
    void TurnCount(int count);
    // Undo and end turn each show while they can act.
    void ShowMoveButtons(bool canUndo, bool canEndTurn);
    // The engine's depth from the slider, shown and logged.
    void ChangeDepth();
    // The slider's value as a depth.
    int DepthNumber() const;
    // Loads the scene with build index `level`.
    void ResetLevel(int level);
    void ExitGame();

private:
    static inline UIManager* instance_ = nullptr;
};

}  // namespace tileboard
