// PNG output through stb_image_write, kept private to this file.
#include "platform/render/PngWriter.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <stdexcept>

namespace platform {

// Checks that the picture holds exactly four bytes per pixel, then hands it to the encoder; a
// failure of either step throws with the path in the message.
void WritePng(const Picture& picture, const std::string& path) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        throw std::runtime_error("cannot write " + path + ": no picture was rendered");
    }
    // Rows are packed, so the stride is width * 4; the encoder reports failure by returning 0.
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace platform
