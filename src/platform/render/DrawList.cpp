// A frame's draw list, emptied but keeping its storage from frame to frame.
#include "platform/render/DrawList.h"

namespace platform {

void DrawList::Reset(std::size_t cameraCount) {
    cameras.resize(cameraCount);
    for (CameraPass& pass : cameras) {
        std::vector<MeshDraw> draws = std::move(pass.draws);
        draws.clear();
        pass = CameraPass{};
        pass.draws = std::move(draws);
    }
    ui.clear();
    screenWidth = screenHeight = 0;
}

}  // namespace platform
