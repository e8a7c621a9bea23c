// The built-in shaders, found by name:
//   "Unlit/Color"        one opaque colour, no light
//   "Unlit/Transparent"  colour (and texture) with alpha blending, no light
//   "Sprites/Default"    what sprite renderers draw with: texture x colour, blended
//   "Standard"           lit by the scene's directional light: colour (and texture)
#pragma once

#include <string>

namespace platform {

class Shader {
public:
    // nullptr for a name that is not built in.
    static const Shader* Find(const std::string& name);

    const std::string& name() const { return name_; }
    bool lit() const { return lit_; }
    bool transparent() const { return transparent_; }

    Shader(std::string name, bool lit, bool transparent)
        : name_(std::move(name)), lit_(lit), transparent_(transparent) {}

private:
    std::string name_;
    bool lit_;
    bool transparent_;
};

}  // namespace platform
