// The drawn piece set: our own outlines for the six pieces, made of polygons (curves cut into
// short straight pieces), circles and strokes, on a grid of 100 by 100 with every piece
// standing on one baseline. Each picture is the silhouette filled with a shaded body (lit from
// the upper left, a gradient from top to foot), the inner lines drawn over it, a dark outline
// round white pieces and a light rim round black ones, and a soft shadow beneath: a bold shape
// that reads at 40 pixels. Sprites are named by their piece name tags ("0_W" ... "5_B").
#pragma once

#include "view/PieceTheme.h"

#include <memory>

class DrawnPieceArt {
public:
    // The twelve pictures, `pixels` wide and high, each `pixelsPerUnit` texture pixels to a
    // world unit.
    static std::shared_ptr<PieceTheme> Rasterise(int pixels, float pixelsPerUnit);
    // One picture of a piece code (colour and kind); none for a code of no kind.
    static std::shared_ptr<platform::Sprite> RasterisePiece(int piece, int pixels, float pixelsPerUnit);
};
