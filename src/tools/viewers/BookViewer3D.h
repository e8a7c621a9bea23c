// Explores openings on the 3D board with the shipped book at hand: the book is read when the
// viewer starts, timed ("Book loaded: 1 ms."), and its moves for the position are listed
// beside the board. Either side's pieces are tapped with the 3D pass-and-play player (one
// finger also turns the camera), and U (or TakeBack) takes the last move back ("Moves
// Count::" logs how many there were).
#pragma once

#include "engine/TextAsset.h"
#include "platform/object/Ref.h"
#include "tools/viewers/BookViewerBase.h"

#include <cstdint>

class Board3D;
class CameraMovement;

namespace Chess {

class BookViewer3D : public BookViewerBase {
public:
    TextAsset bookFile;  // set in the scene
    platform::Ref<Board3D> board3d;
    platform::Ref<CameraMovement> cameraMovement;  // whose turns of the camera are no taps
    // How long reading the book took, in whole milliseconds.
    std::int64_t bookLoadMilliseconds = 0;

    void Start() override;

protected:
    BoardView* view() const override;
    std::unique_ptr<HumanPlayerBase> CreatePlayer() override;
    void LogMoveChosen() const override;
    void LogTakeBackKey() const override;
};

}  // namespace Chess
