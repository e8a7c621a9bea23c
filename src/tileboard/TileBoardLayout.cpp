// Screen pixels throughout: the camera is placed so that the board's centre (tile 3.5, 3.5)
// falls on the centre of the region left free by the HUD.
#include "tileboard/TileBoardLayout.h"

#include "choices/WayBackCorner.h"
#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tileboard {

namespace {
constexpr float kBoardCentre = 3.5f;
// The corner the way back to the menu takes, with a gap, in canvas units.
constexpr float kWayBackRight = WayBackCorner::inset.x + WayBackCorner::size.x + TileBoardLayout::kWayBackGap;
constexpr float kWayBackBottom = WayBackCorner::inset.y + WayBackCorner::size.y + TileBoardLayout::kWayBackGap;
}  // namespace

void TileBoardLayout::Update() {
    if (platform::Screen::width() != fittedWidth_ || platform::Screen::height() != fittedHeight_) Fit();
}

void TileBoardLayout::Fit() {
    fittedWidth_ = platform::Screen::width();
    fittedHeight_ = platform::Screen::height();
    if (!cam || !canvas || !status || !controls || fittedWidth_ <= 0 || fittedHeight_ <= 0) return;
    const float width = static_cast<float>(fittedWidth_), height = static_cast<float>(fittedHeight_);
    const float scale = canvas->scaleFactor();
    if (width >= height) {
        FitLandscape(width, height, scale);
    } else {
        FitPortrait(width, height, scale);
    }
}

void TileBoardLayout::FitLandscape(float width, float height, float scale) {
    const float panelWidth = kPanelWidth - 2 * kMargin;
    status->transform().SetLocalScale({1, 1, 1});
    controls->transform().SetLocalScale({1, 1, 1});
    status->Place({1, 1}, {1, 1}, {-kMargin, -kMargin}, {panelWidth, kStatusHeight}, {1, 1});
    controls->Place({1, 0}, {1, 0}, {-kMargin, kMargin}, {panelWidth, kControlsHeight}, {1, 0});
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
    const float canvasWidth = width / scale;
    const float groupWidth = (canvasWidth - 2 * kMargin) / kPortraitScale;
    status->transform().SetLocalScale({kPortraitScale, kPortraitScale, 1});
    controls->transform().SetLocalScale({kPortraitScale, kPortraitScale, 1});
    status->Place({0.5f, 1}, {0.5f, 1}, {0, -kWayBackBottom}, {groupWidth, kStatusHeight}, {0.5f, 1});
    controls->Place({0.5f, 0}, {0.5f, 0}, {0, kMargin}, {groupWidth, kControlsHeight}, {0.5f, 0});
    const float above = (kStatusHeight * kPortraitScale + kWayBackBottom) * scale;
    const float below = (kControlsHeight * kPortraitScale + kMargin) * scale;
    const float freeHeight = std::max(height - above - below, 1.0f);
    const float pixelsPerUnit = std::min(width, freeHeight) / kBoardUnits;
    Frame(pixelsPerUnit, width / 2, below + freeHeight / 2, width, height);
}

void TileBoardLayout::Frame(float pixelsPerUnit, float boardCentreX, float boardCentreY, float width, float height) {
    pixelsPerUnit_ = pixelsPerUnit;
    cam->orthographic = true;
    cam->orthographicSize = height / (2 * pixelsPerUnit);
    platform::Transform& t = cam->transform();
    const platform::Vector3 at = t.position();
    const float x = kBoardCentre + (width / 2 - boardCentreX) / pixelsPerUnit;
    const float y = kBoardCentre + (height / 2 - boardCentreY) / pixelsPerUnit;
    t.SetPosition({x, y, at.z});
    if (background) {
        platform::Transform& b = background->transform();
        const float side = std::hypot(width, height) / pixelsPerUnit * 1.02f;
        b.SetPosition({x, y, b.position().z});
        b.SetLocalScale({side, side, 1});
    }
}

}  // namespace tileboard
