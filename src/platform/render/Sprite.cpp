// Sprites cut from textures.
#include "platform/render/Sprite.h"

#include <algorithm>

namespace platform {

// Builds sprites as a shared texture plus a pixel rectangle, and turns that rectangle into texture
// coordinates on request; no pixels are copied.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // Keeps worldSize from dividing by zero or a negative number.
    sprite->pixelsPerUnit_ = std::max(pixelsPerUnit, 1e-3f);
    if (sprite->texture_) sprite->name = sprite->texture_->name;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // Measured before the move below empties texture, which must not be null.
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

Rect Sprite::uvRect() const {
    if (!texture_) return {0, 0, 1, 1};
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    // A 16x16 rect at (32, 0) in a 64x64 texture gives {0.5, 0, 0.25, 0.25}.
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace platform
