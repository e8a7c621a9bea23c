// Fits the tile board and its HUD to the screen whenever its size changes: in landscape the
// board fills the height left of a side panel holding the status and the controls; in portrait
// the board fills the width between the status above and the controls below, both drawn larger.
// Both keep clear of the way back to the menu in the top left corner. The backdrop is stretched
// over the whole view.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
}  // namespace platform

namespace tileboard {

class TileBoardLayout : public platform::Component {
public:
    // The board with its frame and a margin, in world units across.
    static constexpr float kBoardUnits = 9.7f;
    // Canvas units: the side panel's width in landscape, the two groups' heights.
    static constexpr float kPanelWidth = 720;
    static constexpr float kStatusHeight = 400;
    static constexpr float kControlsHeight = 440;
    static constexpr float kMargin = 48;
    // The gap kept between the way back to the menu and the board or the status below it.
    static constexpr float kWayBackGap = 24;
    // How much larger the groups are drawn in portrait, where the screen is narrow.
    static constexpr float kPortraitScale = 1.5f;

    platform::Ref<platform::Camera> cam;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::RectTransform> status;
    platform::Ref<platform::RectTransform> controls;
    platform::Ref<platform::GameObject> background;  // a unit quad, scaled to cover the view

    void Start() override { Fit(); }
    void Update() override;
    void Fit();
    // Screen pixels to a world unit (a tile) at the last fit; 0 before the first.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    void FitLandscape(float width, float height, float scale);
    void FitPortrait(float width, float height, float scale);
    void Frame(float pixelsPerUnit, float boardCentreX, float boardCentreY, float width, float height);

    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
    float pixelsPerUnit_ = 0;
};

}  // namespace tileboard
