/*
 * Announces the stored move on a primary press, if it names a piece.
 */
#include "tileboard/SwapBox.h"

#include "platform/input/Input.h"

namespace tileboard {

void SwapBox::OnPointerOver() {
    if (platform::Input::GetMouseButtonDown(0) && move.pieceMoved) onChosen.Invoke(move);
}

}  // namespace tileboard
