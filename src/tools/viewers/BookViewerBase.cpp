/*
 * Keeps `board` and `moves` in step while one player moves both sides. A chosen move is made and
 * pushed, a take-back unmakes and pops it, and both then redraw the view and raise
 * onPositionChanged. BeginExploring has to run first, as it sets up the start position and creates
 * the player that Update drives.
 */
#include "tools/viewers/BookViewerBase.h"

#include "core/DevLog.h"
#include "engine/AISettings.h"
#include "engine/ComputerBook.h"
#include "game/HumanPlayerBase.h"
#include "platform/input/Input.h"
#include "tools/viewers/ViewerDisplay.h"
#include "view/BoardView.h"

#include <exception>

namespace Chess {

BookViewerBase::BookViewerBase() = default;
BookViewerBase::~BookViewerBase() = default;

std::shared_ptr<const Book> BookViewerBase::LoadComputerBook() {
    try {
        AISettings settings;
        settings.LoadFromFile(QUILLMATE_ASSET_DIR "/settings/AISettings.json");
        return std::make_shared<const Book>(ComputerBook::ForSettings(settings));
    } catch (const std::exception& error) {
        DevLog::LogError(std::string("The book viewer cannot tell the computer's chances: ") + error.what());
        return nullptr;
    }
}

void BookViewerBase::BeginExploring() {
    moves.clear();
    board.LoadStartPosition();
    BoardView* shown = view();
    // This check must stay ahead of CreatePlayer: the 3D viewer dereferences its board there.
    // Returning here leaves `player` null, which Update and TakeBack allow for.
    if (shown == nullptr) {
        DevLog::LogError("The book viewer has no board view to show its position on.");
        return;
    }
    ViewerDisplay::Show(*shown, board, Move::InvalidMove());
    player = CreatePlayer();
    player->onMoveChosen.Add([this](Move move) { OnMoveChosen(move); });
    player->NotifyTurnToMove();
    onPositionChanged.Invoke();
}

void BookViewerBase::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::U)) {
        LogTakeBackKey();
        TakeBack();
    }
    if (player) player->Update();
}

void BookViewerBase::OnDestroy() { player.reset(); }

void BookViewerBase::TakeBack() {
    if (moves.empty()) return;
    // A piece picked up before the take-back belongs to a position that is gone.
    if (player) player->CancelPieceSelection();
    // Moves can only be unmade in reverse order, so the last one is unmade while it is still on
    // the list. The mark then falls back to the move before it.
    board.UnmakeMove(moves.back(), false);
    moves.pop_back();
    if (BoardView* shown = view())
        ViewerDisplay::Show(*shown, board, moves.empty() ? Move::InvalidMove() : moves.back());
    onPositionChanged.Invoke();
}

void BookViewerBase::OnMoveChosen(Move move) {
    LogMoveChosen();
    board.MakeMove(move, false);
    moves.push_back(move);
    if (BoardView* shown = view()) ViewerDisplay::Show(*shown, board, move);
    onPositionChanged.Invoke();
}

}  // namespace Chess
