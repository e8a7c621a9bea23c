// A rectangle filled with a colour or a sprite: panels, pictures, icons. With maskChildren, the
// object's children are drawn only inside it (a scrolling text area).
#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace platform {

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;  // none: plain colour
    bool preserveAspect = false;     // fit the sprite inside the rectangle without stretching
    bool maskChildren = false;

    void Populate(UiDrawContext& context) const override;
};

}  // namespace platform
