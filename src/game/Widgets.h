// Edits of HUD widgets that may be left out of a scene (a HUD without clocks has no clock
// texts): each does nothing for a missing widget.
#pragma once

#include "platform/Math.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>

namespace widgets {

inline void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetText(const platform::Ref<platform::Label>& label, const std::string& text) {
    if (label) label->text = text;
}
inline void SetColour(const platform::Ref<platform::Graphic>& graphic, platform::Color colour) {
    if (graphic) graphic->color = colour;
}
inline void SetSprite(const platform::Ref<platform::Image>& image, const std::shared_ptr<platform::Sprite>& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace widgets
