// Touches the UI took are not seen here, nor mouse presses that began on a widget.
#include "game/PointerInput.h"

#include "platform/input/Input.h"

using platform::Input;
using platform::TouchPhase;

PointerInput PointerInput::Read() {
    PointerInput pointer;
    pointer.secondaryPressed = Input::GetMouseButtonDown(1);
    // While any finger is on the screen the mouse is ignored for the primary pointer; only
    // secondaryPressed, read above, still comes from it.
    if (Input::touchCount() > 0) {
        const platform::Touch touch = Input::GetTouch(0);
        // A cancelled touch stops being held but sets neither released nor tapped, so a press can
        // end without a release.
        const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        pointer.fromTouch = true;
        pointer.position = touch.position;
        pointer.pressed = touch.phase == TouchPhase::Began;
        pointer.held = !lifted;
        pointer.released = touch.phase == TouchPhase::Ended;
        // No camera movement is looked at here, so tapped starts out equal to released.
        pointer.tapped = pointer.released;
        return pointer;
    }
    pointer.position = Input::mousePosition();
    pointer.pressed = Input::GetMouseButtonDown(0);
    pointer.held = Input::GetMouseButton(0);
    pointer.released = Input::GetMouseButtonUp(0);
    pointer.tapped = pointer.released;
    return pointer;
}
