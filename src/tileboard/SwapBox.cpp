#include "tileboard/SwapBox.h"

#include "platform/input/Input.h"
#include "tileboard/GameManagerNew.h"

namespace tileboard {

void SwapBox::OnPointerOver() {
    if (!platform::Input::GetMouseButtonDown(0) || !move.pieceMoved || !gameManager) return;
    // Markers left from before an undo or a passed turn must not move a piece out of turn.
    if (!gameManager->HumanMayMove()) return;
    gameManager->SwapPieces(move);
}

}  // namespace tileboard
