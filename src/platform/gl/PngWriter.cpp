// PNG output through stb_image_write, kept private to this file.
#include "PngWriter.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <stdexcept>

namespace platform::gl {

// Checks that the picture's size and pixel data agree, then writes it as an RGBA PNG, throwing
// when either step fails.
void WritePng(const Picture& image, const std::string& path) {
    // A 2 by 3 picture needs exactly 24 bytes. The cast makes the product size_t, so large sizes
    // do not overflow int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::runtime_error("cannot write " + path + ": no picture was rendered");
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace platform::gl
