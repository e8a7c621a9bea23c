// The tile board's HUD: whose turn it is, the turn count, the difficulty (the engine's depth,
// from the slider) and the winner with why the game ended, and the undo, end-turn, restart and
// exit buttons, which stay in place and are greyed while they cannot act. It follows the
// controller's changes. Widgets are set in the scene.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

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

    platform::Ref<GameManagerNew> gameManager;  // the controller's instance, taken at start
    platform::Ref<platform::Label> TurnText;
    platform::Ref<platform::Label> WinnerText;
    platform::Ref<platform::Label> ReasonText;  // why the game ended
    platform::Ref<platform::Label> TurnCountText;
    platform::Ref<platform::Label> DifficultyText;
    platform::Ref<platform::Button> UndoButton;
    platform::Ref<platform::Button> EndTurnButton;
    platform::Ref<platform::Button> RestartButton;
    platform::Ref<platform::Button> ExitButton;
    platform::Ref<platform::Slider> DifficultySlider;

    // The controller's engine, while the controller lives.
    MiniMax* minMax() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Everything shown again from the controller.
    void Refresh();

    void PlayerTurnText(bool playerTurn);
    // With the game over: "Game Over" for the turn, the winner and why (restart works at any
    // time).
    void GameRestart(bool gameOver, bool isWhiteWin);
    void TurnCount(int count);
    // Undo and end turn each work only while they can act.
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
