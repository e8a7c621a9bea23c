// Explores openings on the flat board: either side's pieces are dragged (or tapped, then
// their target) with the game's drag player, move after move, and U (or TakeBack) takes the
// last move back.
#pragma once

#include "platform/object/Ref.h"
#include "tools/viewers/BookViewerBase.h"

class BoardUI;

namespace Chess {

class BookViewer : public BookViewerBase {
public:
    platform::Ref<BoardUI> boardUI;  // found in the scene when not set

    void Start() override;

protected:
    BoardView* view() const override;
    std::unique_ptr<HumanPlayerBase> CreatePlayer() override;
    void LogMoveChosen() const override;
};

}  // namespace Chess
