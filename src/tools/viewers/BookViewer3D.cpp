/*
 * Times the reading of the book in Start, then hands over to the shared exploring loop, which
 * calls back here for the view, the player and the log lines.
 */
#include "tools/viewers/BookViewer3D.h"

#include "core/DevLog.h"
#include "core/Stopwatch.h"
#include "engine/BookReader.h"
#include "game/HumanPlayer3D.h"
#include "platform/render/Camera.h"
#include "view/Board3D.h"
#include "view/CameraMovement.h"

#include <exception>
#include <string>

namespace Chess {

void BookViewer3D::Start() {
    Stopwatch watch;
    watch.Start();
    try {
        book = std::make_shared<const Book>(BookReader::LoadBookFromFile(bookFile));
        computerBook = LoadComputerBook();
    } catch (const std::exception& error) {
        bookProblem = error.what();
        DevLog::LogError("The book viewer has no book: " + bookProblem);
    }
    watch.Stop();
    bookLoadMilliseconds = watch.ElapsedMilliseconds();
    DevLog::Log("Book loaded: " + std::to_string(bookLoadMilliseconds) + " ms.");
    // Runs after a failed read too, because moving pieces needs no book. It comes last since it
    // raises onPositionChanged, and the listeners read book and bookProblem.
    BeginExploring();
}

BoardView* BookViewer3D::view() const { return board3d.get(); }

std::unique_ptr<HumanPlayerBase> BookViewer3D::CreatePlayer() {
    return std::make_unique<HumanPlayer3D>(board, *board3d, platform::Camera::main(), cameraMovement.get());
}

void BookViewer3D::LogMoveChosen() const { DevLog::Log("On Move Chosen"); }

// Logged before TakeBack pops the move, so the count still includes it.
void BookViewer3D::LogTakeBackKey() const { DevLog::Log("Moves Count::" + std::to_string(moves.size())); }

}  // namespace Chess
