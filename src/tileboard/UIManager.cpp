/*
 * Connects the HUD's widgets to the game controller. Awake settles which instance is in charge,
 * and Start then subscribes to the controller, slider and buttons. Presses go out to the
 * controller, the scene manager or the application, and each change the controller reports comes
 * back through Refresh, which rewrites the texts and button states from the game's current state.
 */
#include "tileboard/UIManager.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tileboard/GameManagerNew.h"

#include <string>

namespace tileboard {

namespace {
// Widgets are optional: an unset reference is skipped, here and in SetText.
void Enable(const platform::Ref<platform::Button>& button, bool enabled) {
    if (button) button->interactable = enabled;
}
void SetText(const platform::Ref<platform::Label>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void UIManager::Awake() {
    // A second instance destroys its own object and leaves the first in place.
    if (instance_ && instance_ != this) {
        platform::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void UIManager::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the instance in charge.
    if (instance_ == this) instance_ = nullptr;
}

void UIManager::Start() {
    // Keeps a duplicate from subscribing before its destruction takes effect.
    if (instance_ != this) return;
    gameManager = GameManagerNew::Instance();
    // The callbacks capture this reference and test it, so one that fires after the component is
    // gone does nothing.
    const platform::Ref<UIManager> self(this);
    if (gameManager)
        gameManager->onChanged.Add([self] {
            if (self) self->Refresh();
        });
    if (DifficultySlider)
        DifficultySlider->onValueChanged.Add([self](float) {
            if (self) self->ChangeDepth();
        });
    if (UndoButton)
        UndoButton->onClick.Add([self] {
            if (self && self->gameManager) self->gameManager->UndoMove();
        });
    if (EndTurnButton)
        EndTurnButton->onClick.Add([self] {
            if (self && self->gameManager) self->gameManager->PlayerEndTurn();
        });
    if (RestartButton)
        RestartButton->onClick.Add([self] {
            // Restarting loads the active scene again by its build index.
            if (self) self->ResetLevel(platform::SceneManager::GetActiveScene().buildIndex());
        });
    if (ExitButton)
        ExitButton->onClick.Add([self] {
            if (self) self->ExitGame();
        });
    // The slider's first value was set without notifying, so the engine and label get it here.
    ChangeDepth();
    Refresh();
}

void UIManager::Refresh() {
    if (!gameManager) return;
    const GameManagerNew& game = *gameManager;
    TurnCount(game.turnCount);
    ShowMoveButtons(game.CanUndo(), game.HumanMayMove());
    // GameRestart replaces the turn text, so only one of the two branches may write it.
    if (game.GameOver()) {
        GameRestart(true, game.isWhiteWin);
    } else {
        PlayerTurnText(game.playerTurn);
    }
}

void UIManager::PlayerTurnText(bool playerTurn) { SetText(TurnText, playerTurn ? "White Turn" : "Black Turn"); }

void UIManager::GameRestart(bool gameOver, bool isWhiteWin) {
    if (!gameOver) return;
    Enable(RestartButton, true);
    SetText(TurnText, "Game Over");
    SetText(WinnerText, isWhiteWin ? "White Wins!" : "Black Wins!");
    if (gameManager) SetText(ReasonText, gameManager->EndReason());
}

void UIManager::TurnCount(int count) { SetText(TurnCountText, "Turn Count: " + std::to_string(count)); }

void UIManager::ShowMoveButtons(bool canUndo, bool canEndTurn) {
    Enable(UndoButton, canUndo);
    Enable(EndTurnButton, canEndTurn);
}

int UIManager::DepthNumber() const {
    return DifficultySlider ? static_cast<int>(DifficultySlider->value()) : MiniMax::kDefaultDepth;
}

void UIManager::ChangeDepth() {
    const int depth = DepthNumber();
    // Without a controller there is no engine, but the label still follows the slider.
    if (MiniMax* engine = minMax()) engine->SetMaxDepth(depth);
    SetText(DifficultyText, "Difficulty: " + std::to_string(depth));
    platform::Log("MaxDepth : " + std::to_string(depth));
}

MiniMax* UIManager::minMax() const { return gameManager ? &gameManager->minMax : nullptr; }

void UIManager::ResetLevel(int level) { platform::SceneManager::LoadScene(level); }

void UIManager::ExitGame() { platform::Application::Quit(); }

}  // namespace tileboard
