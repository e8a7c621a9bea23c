// The analysis board: the diagnostics are written before the player's step, the clocks follow
// the side to move after it, and the game ends with both clocks stopped.
#include "game/GameManager.h"

#include "game/Clock.h"
#include "game/HumanPlayer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "view/BoardView.h"

void GameManager::Awake() { instance = this; }

void GameManager::Start() {
    GameManagerBase::Start();
    if (useClocks) StopClocks();
}

void GameManager::Update() {
    if (gameResult == Result::Playing) {
        if (computerToMove()) diagnosticsFromBlack = !board().WhiteToMove;
        if (aiDiagnosticsUI) aiDiagnosticsUI->text = DiagnosticsLine();
    }
    GameManagerBase::Update();
    // The clocks follow the move just made at once; neither runs on once the game is over.
    if (gameResult != Result::Playing) {
        StopClocks();
    } else if (useClocks) {
        if (whiteClock) whiteClock->isTurnToMove = board().WhiteToMove;
        if (blackClock) blackClock->isTurnToMove = !board().WhiteToMove;
    }
}

std::string GameManager::DiagnosticsLine() const {
    std::shared_ptr<const SearchDiagnostics> record = aiSettings ? aiSettings->diagnostics.Load() : nullptr;
    return DiagnosticsText::Text(record ? *record : SearchDiagnostics{}, colors, diagnosticsFromBlack);
}

void GameManager::NewGame(bool humanPlaysWhite) {
    ResetClocks();
    GameManagerBase::NewGame(humanPlaysWhite);
}

void GameManager::NewComputerVersusComputerGame() {
    ResetClocks();
    GameManagerBase::NewComputerVersusComputerGame();
}

std::unique_ptr<HumanPlayerBase> GameManager::CreateHumanPlayer(Board& board) {
    return std::make_unique<HumanPlayer>(board, *boardUI, platform::Camera::main());
}

void GameManager::ShowMove(Move move) {
    if (!boardUI) return;
    const bool computerMoved = (board().WhiteToMove ? blackPlayerType : whitePlayerType) == PlayerType::AI;
    boardUI->OnMoveMade(board(), move, computerMoved);
}

void GameManager::ResetClocks() {
    for (Clock* clock : {whiteClock.get(), blackClock.get()}) {
        if (clock == nullptr) continue;
        clock->secondsRemaining = static_cast<float>(clock->startSeconds);
        clock->isTurnToMove = false;
    }
}

void GameManager::StopClocks() {
    for (Clock* clock : {whiteClock.get(), blackClock.get()}) {
        if (clock) clock->isTurnToMove = false;
    }
}
