// The piece set, drawn from DejaVu Sans's chess glyphs at the size the pieces are shown: each
// glyph's shape filled (cream for white, charcoal for black), its lines drawn over it, a dark
// outline round white pieces and a light rim round black ones, and a soft shadow beneath, so
// the pieces read at a glance on either square colour. Sprites are named by their piece name
// tags ("0_W" ... "5_B").
#pragma once

#include "choices/Settings.h"
#include "view/PieceTheme.h"

#include <memory>

class PieceArt {
public:
    // The twelve pictures, `pixels` wide and high, each `pixelsPerUnit` texture pixels to a world
    // unit. Throws platform::FontError when the font is missing.
    static std::shared_ptr<PieceTheme> Rasterise(int pixels, float pixelsPerUnit);
    // The twelve pictures of either set: this one, or the drawn one (DrawnPieceArt).
    static std::shared_ptr<PieceTheme> Rasterise(choices::Settings::Pieces set, int pixels, float pixelsPerUnit);
    // One picture of a piece code (colour and kind).
    static std::shared_ptr<platform::Sprite> RasterisePiece(int piece, int pixels, float pixelsPerUnit);
};
