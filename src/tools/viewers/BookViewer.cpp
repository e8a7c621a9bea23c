/*
 * Supplies the flat board and its drag player to the shared exploring loop. boardUI is looked up
 * before BeginExploring, which asks for the view at once.
 */
#include "tools/viewers/BookViewer.h"

#include "core/DevLog.h"
#include "game/HumanPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "view/BoardUI.h"

namespace Chess {

void BookViewer::Start() {
    if (!boardUI) boardUI = platform::GameObject::FindObjectOfType<BoardUI>();
    BeginExploring();
}

BoardView* BookViewer::view() const { return boardUI.get(); }

std::unique_ptr<HumanPlayerBase> BookViewer::CreatePlayer() {
    // Reached only after view() returned a board, so boardUI is set here.
    return std::make_unique<HumanPlayer>(board, *boardUI, platform::Camera::main());
}

void BookViewer::LogMoveChosen() const { DevLog::Log("On Move Chosen::Move"); }

}  // namespace Chess
