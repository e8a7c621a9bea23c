/*
 * Passes the player's settings on to the board parts that are set and skips those that are not.
 * Update compares a version number each frame, and Apply runs again in full when it has changed,
 * so nothing tracks which setting moved.
 */
#include "view/BoardSettings.h"

#include "choices/Settings.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "view/Board3DBuilder.h"
#include "view/BoardCameraFit.h"
#include "view/BoardColours.h"
#include "view/BoardFrame.h"
#include "view/BoardView.h"

using choices::Settings;

namespace {

// How long a slide takes against its usual time: none at all, as usual, twice as long.
float SlideScale(Settings::Animation animation) {
    switch (animation) {
        case Settings::Animation::Off: return 0;
        case Settings::Animation::Normal: return 1;
        case Settings::Animation::Slow: return 2;
    }
    return 1;
}

}  // namespace

void BoardSettings::Update() {
    if (appliedVersion_ != Settings::version()) Apply();
}

void BoardSettings::Apply() {
    appliedVersion_ = Settings::version();
    const bool coordinates = Settings::coordinates();
    if (frame) frame->ShowLetters(coordinates);
    if (frame3D) frame3D->material().mainTexture = Board3DFrameTop(coordinates);
    if (fit) fit->SetPieceSet(Settings::pieces());
    if (!view) return;
    const BoardColours::Squares squares = BoardColours::SquaresOf(Settings::board());
    const auto lift = [this](platform::Color c) {
        return platform::Color(c.r * squareLift, c.g * squareLift, c.b * squareLift, 1);
    };
    // The square is lifted before the marks are blended in, so the tints themselves are not
    // lifted: with a lift of 1.2, red 0.71 becomes 0.852 and is then tinted.
    view->SetSquareColours(BoardColours::ColoursFor(lift(squares.light)), BoardColours::ColoursFor(lift(squares.dark)));
    view->showLegalMoves = Settings::legalMoveDots();
    view->slideScale = SlideScale(Settings::animation());
}
