/*
 * Turns a piece code into a model template: the colour picks the set, the type the index, and a
 * code without an index gives an empty Ref.
 */
#include "view/PieceTheme3D.h"

#include "core/Piece.h"
#include "platform/Log.h"
#include "view/PieceSprites.h"

#include <string>

platform::Ref<platform::GameObject> PieceTheme3D::GetPiecePrefab(int piece) const {
    const PiecePrefabs& set = Piece::Colour(piece) == Piece::White ? whitePieces : blackPieces;
    const int index = PieceSprites::IndexOfType(Piece::PieceType(piece));
    if (index < 0) {
        if (piece != 0) platform::Log(std::to_string(piece));
        return {};
    }
    return set[index];
}
