#include "view/BoardCameraFit.h"

#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "view/BoardFrame.h"
#include "view/BoardUI.h"
#include "view/art/PieceArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void BoardCameraFit::Update() { Fit(); }

void BoardCameraFit::Fit() {
    const int width = platform::Screen::width(), height = platform::Screen::height();
    // A minimised window has no size to fit to; the next real size is fitted.
    if (!cam || width <= 0 || height <= 0 || (width == fittedWidth_ && height == fittedHeight_)) return;
    fittedWidth_ = width;
    fittedHeight_ = height;

    cam->orthographic = true;
    cam->orthographicSize = layout.OrthographicSize(width, height);
    const float viewHeight = 2 * cam->orthographicSize;
    const float viewWidth = viewHeight * width / std::max(1, height);
    if (background) {
        // A square as wide as the view's diagonal covers it however the camera is turned.
        const float side = std::sqrt(viewWidth * viewWidth + viewHeight * viewHeight) * 1.02f;
        background->transform().SetLocalScale({side, side, 1});
    }

    pixelsPerUnit_ = std::max(1, height) / viewHeight;
    // A window too small for a square of a pixel still gets pictures, of one pixel, until it
    // has room again.
    const int pixels = std::max(1, static_cast<int>(std::lround(pixelsPerUnit_)));
    // A pixel or two of change is not worth drawing twelve pictures again.
    if (std::abs(pixels - piecePixels_) <= 1 && piecePixels_ > 0) return;
    piecePixels_ = pixels;
    DrawPieces();
    if (frame) frame->DrawLetters(pixelsPerUnit_);
}

void BoardCameraFit::SetPieceSet(choices::Settings::Pieces pieces) {
    if (pieces == pieces_) return;
    pieces_ = pieces;
    if (piecePixels_ > 0) DrawPieces();
}

void BoardCameraFit::DrawPieces() {
    if (boardUI)
        boardUI->SetPieceTheme(PieceArt::Rasterise(pieces_, piecePixels_, piecePixels_ * BoardUI::pieceHolderScale));
}
