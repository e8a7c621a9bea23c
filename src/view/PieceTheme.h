// The pictures of both sides' pieces, and the picture a piece code is drawn with.
#pragma once

#include "view/PieceSprites.h"

#include <memory>
#include <string>

struct PieceTheme {
    PieceSprites whitePieces;
    PieceSprites blackPieces;

    // The picture of a piece code: the white set for a code with exactly the white colour bit,
    // the black set otherwise. None for an empty square or a code of no kind (types 0 and 4);
    // such a code other than 0 is written to the log.
    std::shared_ptr<platform::Sprite> GetPieceSprite(int piece) const;
    // The picture named by a piece name tag ("4_B"), or none; how a view finds the new picture
    // of a square when the set is drawn again at another size.
    std::shared_ptr<platform::Sprite> SpriteForTag(const std::string& tag) const;
};
