// A frame's draw list, emptied but keeping its storage from frame to frame.
#include "DrawList.h"

namespace platform {

void DrawList::Clear() {
    cameras.clear();
    ui.clear();
    screenWidth = screenHeight = 0;
}

}  // namespace platform
