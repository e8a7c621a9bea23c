// The wooden frame round the flat board: a walnut picture with mitred corners, a rounded outer
// edge and a groove where the squares begin, the ring mesh it is drawn on (nothing is drawn
// under the squares), and the file and rank letters.
#pragma once

#include <memory>

namespace platform {
class Mesh;
class Sprite;
class Texture;
}  // namespace platform

class FrameArt {
public:
    // The picture of a frame `frameWidth` units wide round the 8x8 board, at `pixelsPerUnit`.
    static std::shared_ptr<platform::Texture> Wood(float frameWidth, int pixelsPerUnit);
    // The ring between the board's edge and the frame's, centred on the origin in the x-y plane,
    // facing -z, with texture coordinates across the whole frame.
    static std::shared_ptr<platform::Mesh> Ring(float frameWidth);
    // One letter of the coordinates, `height` units tall at `pixelsPerUnit`: the sprite is a
    // square box of that height with the letter's ink centred in it.
    static std::shared_ptr<platform::Sprite> Letter(char letter, float height, float pixelsPerUnit);
};
