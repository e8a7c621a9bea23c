// The tile board's pictures, drawn by code when the scene is built: plain tiles, round and
// ring-shaped marks, coordinate letters, and the piece pictures (DejaVu's solid chess glyphs:
// light pieces ivory with a dark rim, dark pieces charcoal with a light one).
// Each picture is one world unit across unless said otherwise.
#pragma once

#include "platform/Math.h"
#include "tileboard/PieceKinds.h"

#include <memory>
#include <string>

namespace platform {
class Sprite;
}

namespace tileboard {

class TileBoardArt {
public:
    // A white square, for tiles, frames and fills tinted by the sprite renderer's colour.
    static std::shared_ptr<platform::Sprite> Square();
    // A disc of `radius` (a fraction of the unit) in `color`, smooth-edged.
    static std::shared_ptr<platform::Sprite> Disc(float radius, platform::Color color);
    // A ring between two radii (fractions of the unit).
    static std::shared_ptr<platform::Sprite> Ring(float inner, float outer, platform::Color color);
    // One character, `height` world units tall, drawn for `pixelsPerUnit` screen pixels a unit.
    static std::shared_ptr<platform::Sprite> Letter(char32_t character, float height, platform::Color color,
                                                    int pixelsPerUnit);
    // A piece's picture, `pixels` across.
    static std::shared_ptr<platform::Sprite> Piece(PieceType kind, PlayerTeam team, int pixels);
};

}  // namespace tileboard
