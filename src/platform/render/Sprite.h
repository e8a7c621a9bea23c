// A picture cut from a texture, with the point it is placed by and its size in world units.
#pragma once

#include "platform/Math.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace platform {

class Sprite {
public:
    // `rect` in texture pixels; `pivot` in 0..1 of the rect; pixelsPerUnit texture pixels make
    // one world unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);

    std::string name;  // the asset name code may compare against
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vector2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // The rect in 0..1 texture coordinates.
    Rect uvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100;
};

}  // namespace platform
