// Fits the tile board and its HUD to the screen whenever its size changes: in landscape the
// board fills the height left of a side panel holding the status and the controls; in portrait
// the board fills the width between the status above and the controls below, both drawn larger.
// Both keep clear of the way back to the menu in the top left corner. The backdrop is stretched
// over the whole view. The two groups stand where a table of placements says, on an oriented
// canvas; the camera is framed on the room they leave.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Placement.h"

namespace platform {
class Camera;
class GameObject;
class OrientedCanvas;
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
    // How much larger the groups are drawn in portrait, where the screen is narrow: the HUD's
    // portrait reference is its landscape one (1920x1080) shrunk by this.
    static constexpr float kPortraitScale = 1.5f;
    static constexpr platform::Vector2 kLandscapeReference{1920, 1080};
    static constexpr platform::Vector2 kPortraitReference{kLandscapeReference.x / kPortraitScale,
                                                          kLandscapeReference.y / kPortraitScale};

    // Where the status and the controls stand, in the units of each arrangement.
    static platform::OrientedPlacement StatusPlacement();
    static platform::OrientedPlacement ControlsPlacement();

    platform::Ref<platform::Camera> cam;
    platform::Ref<platform::OrientedCanvas> canvas;
    platform::Ref<platform::RectTransform> status;
    platform::Ref<platform::RectTransform> controls;
    platform::Ref<platform::GameObject> background;  // a unit quad, scaled to cover the view

    // Hands the canvas the groups' placements and frames the board at every arrangement.
    void Start() override;
    // Frames the board for the screen now.
    void Fit();
    // Screen pixels to a world unit (a tile) at the last fit; 0 before the first.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    void FitLandscape(float width, float height, float scale);
    void FitPortrait(float width, float height, float scale);
    void Frame(float pixelsPerUnit, float boardCentreX, float boardCentreY, float width, float height);

    float pixelsPerUnit_ = 0;
};

}  // namespace tileboard
