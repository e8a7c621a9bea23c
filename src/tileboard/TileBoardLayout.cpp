// Screen pixels throughout the framing: the camera is placed so that the board's centre (tile
// 3.5, 3.5) falls on the centre of the region left free by the HUD.
#include "tileboard/TileBoardLayout.h"

#include "choices/WayBackCorner.h"
#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tileboard {

namespace {
using platform::OrientedPlacement;
using platform::RectPlacement;

constexpr float kBoardCentre = 3.5f;
// The corner the way back to the menu takes, with a gap, in the units of its own canvas
// (1920x1080 fitted to the screen, the landscape units of this one).
constexpr float kWayBackRight = WayBackCorner::inset.x + WayBackCorner::size.x + TileBoardLayout::kWayBackGap;
constexpr float kWayBackBottom = WayBackCorner::inset.y + WayBackCorner::size.y + TileBoardLayout::kWayBackGap;
// The landscape units in the portrait ones, where everything is drawn larger.
constexpr float kPortraitUnit = 1 / TileBoardLayout::kPortraitScale;
}  // namespace

// Landscape: the side panel at the right, the status at its top and the controls at its
// bottom. Portrait: the status across the top below the way back, the controls across the
// bottom, each the screen's width less the margins.
OrientedPlacement TileBoardLayout::StatusPlacement() {
    return {RectPlacement::At({1, 1}, {-kMargin, -kMargin}, {kPanelWidth - 2 * kMargin, kStatusHeight}, {1, 1}),
            RectPlacement{{0, 1},
                          {1, 1},
                          {0, -kWayBackBottom * kPortraitUnit},
                          {-2 * kMargin * kPortraitUnit, kStatusHeight},
                          {0.5f, 1}}};
}

OrientedPlacement TileBoardLayout::ControlsPlacement() {
    return {
        RectPlacement::At({1, 0}, {-kMargin, kMargin}, {kPanelWidth - 2 * kMargin, kControlsHeight}, {1, 0}),
        RectPlacement{
            {0, 0}, {1, 0}, {0, kMargin * kPortraitUnit}, {-2 * kMargin * kPortraitUnit, kControlsHeight}, {0.5f, 0}}};
}

void TileBoardLayout::Start() {
    if (!canvas) return;
    if (status) canvas->Place(*status, StatusPlacement());
    if (controls) canvas->Place(*controls, ControlsPlacement());
    const platform::Ref<TileBoardLayout> self(*this);
    canvas->onArranged.Add([self](bool) {
        if (self) self->Fit();
    });
    Fit();
}

void TileBoardLayout::Fit() {
    const int screenWidth = platform::Screen::width(), screenHeight = platform::Screen::height();
    if (!cam || !canvas || screenWidth <= 0 || screenHeight <= 0) return;
    const auto* hud = canvas->GetComponent<platform::Canvas>();
    if (!hud) return;
    const float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
    if (canvas->upright()) {
        FitPortrait(width, height, hud->scaleFactor());
    } else {
        FitLandscape(width, height, hud->scaleFactor());
    }
}

void TileBoardLayout::FitLandscape(float width, float height, float scale) {
    // The board stands right of the way back or below it, whichever leaves it larger.
    const float freeWidth = width - kPanelWidth * scale;
    const float clearRight = kWayBackRight * scale, clearBottom = kWayBackBottom * scale;
    const float besideSide = std::min(freeWidth - clearRight, height);
    const float belowSide = std::min(freeWidth, height - clearBottom);
    if (besideSide >= belowSide) {
        Frame(std::max(besideSide, 1.0f) / kBoardUnits, (clearRight + freeWidth) / 2, height / 2, width, height);
    } else {
        Frame(std::max(belowSide, 1.0f) / kBoardUnits, freeWidth / 2, (height - clearBottom) / 2, width, height);
    }
}

void TileBoardLayout::FitPortrait(float width, float height, float scale) {
    // What the two groups take from the screen's top and bottom.
    const RectPlacement top = StatusPlacement().portrait, bottom = ControlsPlacement().portrait;
    const float above = (top.size.y - top.position.y) * scale;
    const float below = (bottom.size.y + bottom.position.y) * scale;
    const float freeHeight = std::max(height - above - below, 1.0f);
    const float pixelsPerUnit = std::min(width, freeHeight) / kBoardUnits;
    Frame(pixelsPerUnit, width / 2, below + freeHeight / 2, width, height);
}

void TileBoardLayout::Frame(float pixelsPerUnit, float boardCentreX, float boardCentreY, float width, float height) {
    pixelsPerUnit_ = pixelsPerUnit;
    cam->orthographic = true;
    // The orthographic size is half the view's height in world units: 1080 pixels at 100 per unit
    // give 5.4.
    cam->orthographicSize = height / (2 * pixelsPerUnit);
    platform::Transform& t = cam->transform();
    const platform::Vector3 at = t.position();
    // The camera moves the opposite way to the board's shift on screen. For a width of 1920, a
    // board centre at 700 and 100 pixels per unit, x is 3.5 + (960 - 700) / 100 = 6.1, which puts
    // tile 3.5 left of the middle.
    const float x = kBoardCentre + (width / 2 - boardCentreX) / pixelsPerUnit;
    const float y = kBoardCentre + (height / 2 - boardCentreY) / pixelsPerUnit;
    t.SetPosition({x, y, at.z});
    if (background) {
        platform::Transform& b = background->transform();
        // The view's diagonal is at least as long as either side, so a square of that size covers
        // the view; the extra 2% leaves a rim.
        const float side = std::hypot(width, height) / pixelsPerUnit * 1.02f;
        b.SetPosition({x, y, b.position().z});
        b.SetLocalScale({side, side, 1});
    }
}

}  // namespace tileboard
