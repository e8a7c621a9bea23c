// A directional light for the lit shader, shining along its object's +z. Without one, the lit
// shader takes a light from above and in front. The ambient light is a hemisphere: `ambient`
// from above, `groundAmbient` (when set) from below, blended by how far a surface faces up.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"

#include <optional>

namespace platform {

class Light : public Component {
public:
    using ListedAs = Light;  // the world keeps a list of these for the lights

    Color color = Color::White();
    float intensity = 1;
    Color ambient{0.35f, 0.35f, 0.38f, 1};
    // The ambient light from below; unset, `ambient` comes from every side.
    std::optional<Color> groundAmbient;
};

}  // namespace platform
