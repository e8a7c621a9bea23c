/*
 * Finds a picture by piece code or by name tag; both come down to a side's set and an index.
 */
#include "view/PieceTheme.h"

#include "core/Piece.h"
#include "platform/Log.h"

std::shared_ptr<platform::Sprite> PieceTheme::GetPieceSprite(int piece) const {
    const PieceSprites& set = Piece::Colour(piece) == Piece::White ? whitePieces : blackPieces;
    const int index = PieceSprites::IndexOfType(Piece::PieceType(piece));
    if (index < 0) {
        if (piece != 0) platform::Log(std::to_string(piece));
        return nullptr;
    }
    return set[index];
}

std::shared_ptr<platform::Sprite> PieceTheme::SpriteForTag(const std::string& tag) const {
    // Checked before indexing, which would throw: "4_B" gives the black queen, "6_B" and "" give
    // none.
    if (tag.size() != 3 || tag[1] != '_' || tag[0] < '0' || tag[0] >= '0' + PieceSprites::count) return nullptr;
    return (tag[2] == 'B' ? blackPieces : whitePieces)[tag[0] - '0'];
}
