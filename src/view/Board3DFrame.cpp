#include "view/Board3DFrame.h"

#include "platform/object/GameObject.h"
#include "view/Board3DView.h"

void Board3DFrame::Follow() {
    if (!view || turned_ == !view->whiteIsBottom) return;
    turned_ = !view->whiteIsBottom;
    // In the frame's own units the board's centre is (3.5, 3.5): half a turn about it moves
    // the pivot to (7, 7).
    transform().SetLocalPosition(turned_ ? platform::Vector3(7, 0, 7) : platform::Vector3(0, 0, 0));
    transform().SetLocalEulerAngles({0, turned_ ? 180.0f : 0.0f, 0});
}
