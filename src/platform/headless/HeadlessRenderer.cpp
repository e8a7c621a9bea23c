// Nothing is rasterised without a GPU: the picture is the screen's size, black.
#include "platform/headless/HeadlessRenderer.h"

namespace platform {

Picture HeadlessRenderer::ReadPixels() {
    Picture image;
    image.width = lastFrame.screenWidth;
    image.height = lastFrame.screenHeight;
    image.rgba.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 0);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace platform
