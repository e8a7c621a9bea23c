// One player for both colours: it reads the input every frame and always moves the side to
// move, since it plays on the viewer's own board.
#include "tools/viewers/BookViewer.h"

#include "core/DevLog.h"
#include "game/HumanPlayer.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "tools/viewers/ViewerDisplay.h"
#include "view/BoardUI.h"

namespace Chess {

BookViewer::BookViewer() = default;
BookViewer::~BookViewer() = default;

void BookViewer::Start() {
    moves.clear();
    board.LoadStartPosition();
    if (!boardUI) boardUI = platform::GameObject::FindObjectOfType<BoardUI>();
    if (!boardUI) {
        DevLog::LogError("The book viewer has no board view to show its position on.");
        return;
    }
    ViewerDisplay::Show(*boardUI, board, Move::InvalidMove());
    player = std::make_unique<HumanPlayer>(board, *boardUI, platform::Camera::main());
    player->onMoveChosen.Add([this](Move move) { OnMoveChosen(move); });
    player->NotifyTurnToMove();
    onPositionChanged.Invoke();
}

void BookViewer::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::U)) TakeBack();
    if (player) player->Update();
}

void BookViewer::OnDestroy() { player.reset(); }

void BookViewer::TakeBack() {
    if (moves.empty()) return;
    // A piece picked up before the take-back belongs to a position that is gone.
    if (player) player->CancelPieceSelection();
    board.UnmakeMove(moves.back(), false);
    moves.pop_back();
    if (boardUI) ViewerDisplay::Show(*boardUI, board, moves.empty() ? Move::InvalidMove() : moves.back());
    onPositionChanged.Invoke();
}

void BookViewer::OnMoveChosen(Move move) {
    DevLog::Log("On Move Chosen::Move");
    board.MakeMove(move, false);
    moves.push_back(move);
    if (boardUI) ViewerDisplay::Show(*boardUI, board, move);
    onPositionChanged.Invoke();
}

}  // namespace Chess
