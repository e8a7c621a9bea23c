#include "tileboard/UIManager.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tileboard/GameManagerNew.h"

#include <string>

namespace tileboard {

namespace {
void Show(platform::Component* widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}
void SetText(platform::Label* label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void UIManager::Awake() {
    if (instance_ && instance_ != this) {
        platform::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void UIManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void UIManager::Start() {
    if (instance_ != this) return;
    gameManager = GameManagerNew::Instance();
    minMax = gameManager ? &gameManager->minMax : nullptr;
    if (DifficultySlider) DifficultySlider->onValueChanged.Add([this](float) { ChangeDepth(); });
    if (UndoButton) UndoButton->onClick.Add([this] { if (gameManager) gameManager->UndoMove(); });
    if (EndTurnButton) EndTurnButton->onClick.Add([this] { if (gameManager) gameManager->PlayerEndTurn(); });
    if (RestartButton)
        RestartButton->onClick.Add([this] { ResetLevel(platform::SceneManager::GetActiveScene().buildIndex()); });
    if (ExitButton) ExitButton->onClick.Add([this] { ExitGame(); });
    ChangeDepth();
}

void UIManager::PlayerTurnText(bool playerTurn) { SetText(TurnText, playerTurn ? "White Turn" : "Black Turn"); }

void UIManager::GameRestart(bool gameOver, bool isWhiteWin) {
    if (!gameOver) return;
    Show(RestartButton, true);
    SetText(WinnerText, isWhiteWin ? "White Wins!" : "Black Wins!");
    if (gameManager) SetText(ReasonText, gameManager->EndReason());
}

void UIManager::TurnCount(int count) { SetText(TurnCountText, "Turn Count: " + std::to_string(count)); }

void UIManager::ShowMoveButtons(bool canUndo, bool canEndTurn) {
    Show(UndoButton, canUndo);
    Show(EndTurnButton, canEndTurn);
}

int UIManager::DepthNumber() const {
    return DifficultySlider ? static_cast<int>(DifficultySlider->value()) : MiniMax::kDefaultDepth;
}

void UIManager::ChangeDepth() {
    const int depth = DepthNumber();
    if (minMax) minMax->SetMaxDepth(depth);
    SetText(DifficultyText, "Difficulty: " + std::to_string(depth));
    platform::Log("MaxDepth : " + std::to_string(depth));
}

void UIManager::ResetLevel(int level) { platform::SceneManager::LoadScene(level); }

void UIManager::ExitGame() { platform::Application::Quit(); }

}  // namespace tileboard
