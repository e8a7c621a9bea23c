/*
 * Draws the piece pictures and coordinate letters at the size a tile has on screen, then hands
 * them to the renderers and the controller. The layout supplies the scale, so it must be fitted
 * before anything is drawn, and repeated calls at nearly the same size do nothing.
 */
#include "tileboard/TileBoardPictures.h"

#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "tileboard/ChessPiece.h"
#include "tileboard/GameManagerNew.h"
#include "tileboard/TileBoardLayout.h"
#include "view/PieceTheme.h"
#include "view/art/FrameArt.h"
#include "view/art/PieceArt.h"

#include <cmath>
#include <cstdlib>

namespace tileboard {

// Any side but BLACK takes the white set; kind NONE gives a null sprite.
std::shared_ptr<platform::Sprite> TileBoardPictures::SpriteFor(const PieceTheme& theme, PieceType kind,
                                                               PlayerTeam team) {
    const PieceSprites& set = team == PlayerTeam::BLACK ? theme.blackPieces : theme.whitePieces;
    switch (kind) {
        case PieceType::PAWN: return set.pawn;
        case PieceType::BISHOP: return set.bishop;
        case PieceType::KNIGHT: return set.knight;
        case PieceType::ROOK: return set.rook;
        case PieceType::QUEEN: return set.queen;
        case PieceType::KING: return set.king;
        case PieceType::NONE: break;
    }
    return nullptr;
}

void TileBoardPictures::Draw() {
    if (!layout) return;
    // The scale is 0 until the first fit; if fitting fails it stays 0 and the check below returns.
    if (layout->pixelsPerUnit() <= 0) layout->Fit();
    const int pixels = static_cast<int>(std::lround(layout->pixelsPerUnit()));
    // A pixel or two of change is not worth drawing twelve pictures again.
    if (pixels <= 0 || (drawnPixels_ > 0 && std::abs(pixels - drawnPixels_) <= 1)) return;
    // Changes are measured from the last drawn size, so small ones add up: after 100, 101 is
    // skipped but 102 redraws.
    drawnPixels_ = pixels;

    const std::shared_ptr<PieceTheme> theme = PieceArt::Rasterise(pixels, static_cast<float>(pixels));
    for (ChessPiece* piece : platform::GameObject::FindObjectsOfType<ChessPiece>(true))
        if (auto* renderer = piece->GetComponent<platform::SpriteRenderer>())
            renderer->sprite = SpriteFor(*theme, piece->type, piece->team);
    // The controller holds its own queen and pawn sprites, which would otherwise keep the old
    // size.
    if (controller) {
        controller->queen_White = SpriteFor(*theme, PieceType::QUEEN, PlayerTeam::WHITE);
        controller->queen_Black = SpriteFor(*theme, PieceType::QUEEN, PlayerTeam::BLACK);
        controller->pawn_White = SpriteFor(*theme, PieceType::PAWN, PlayerTeam::WHITE);
        controller->pawn_Black = SpriteFor(*theme, PieceType::PAWN, PlayerTeam::BLACK);
    }
    // Slot 0 is 'a' and '1', slot 7 'h' and '8'; unset letters are skipped.
    for (int i = 0; i < 8; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (fileLetters[slot])
            fileLetters[slot]->sprite =
                FrameArt::Letter(static_cast<char>('a' + i), letterHeight, layout->pixelsPerUnit());
        if (rankLetters[slot])
            rankLetters[slot]->sprite =
                FrameArt::Letter(static_cast<char>('1' + i), letterHeight, layout->pixelsPerUnit());
    }
}

}  // namespace tileboard
