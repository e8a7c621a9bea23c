// The same art the flat board is drawn with, at the menu's sizes.
#include "shell/scenes/MenuPictures.h"

#include "view/Board2DLayout.h"
#include "view/BoardColours.h"
#include "view/PieceTheme.h"
#include "view/art/BackgroundArt.h"
#include "view/art/FrameArt.h"
#include "view/art/PieceArt.h"
#include "view/art/ProfilePictures.h"

namespace {
// Draws the menu's pictures with the board's own art code and keeps the result in one shared,
// constant MenuArt.
constexpr int kProfilePixels = 256;
constexpr int kPiecePixels = 96;
constexpr int kWoodPixelsPerSquare = 64;

MenuArt Draw() {
    MenuArt art;
    art.male = ProfilePictures::Male(kProfilePixels);
    art.female = ProfilePictures::Female(kProfilePixels);
    art.backdrop = BackgroundArt::Backdrop();
    // One width goes to both the art and the layout, so the drawn frame fits its squares.
    art.frameWidth = Board2DLayout{}.frameWidth;
    art.frame = FrameArt::Wood(art.frameWidth, kWoodPixelsPerSquare);
    art.lightSquare = BoardColours::lightSquare;
    art.darkSquare = BoardColours::darkSquare;
    std::shared_ptr<PieceTheme> pieces = PieceArt::Rasterise(kPiecePixels, kPiecePixels);
    // The closure shares ownership of the theme, which keeps the pieces alive after Draw returns.
    art.piece = [pieces](int piece) { return pieces->GetPieceSprite(piece); };
    return art;
}

}  // namespace

const MenuArt& MenuPictures::Make() {
    // If Draw throws, nothing is kept and the next call draws again.
    static const MenuArt art = Draw();
    return art;
}
