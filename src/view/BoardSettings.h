// Makes a board look as the player's settings say, and follows every change at once: the
// squares' colours (flat and 3D), the piece set and the coordinates along the frame (the flat
// board), the coordinates on the 3D frame, the dots on the legal moves' squares, and how long a
// move's slide takes. A game scene puts one beside its board view.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class MeshRenderer;
}  // namespace platform
class BoardCameraFit;
class BoardFrame;
class BoardView;

class BoardSettings : public platform::Component {
public:
    platform::Ref<BoardView> view;
    // The flat board: its frame's letters, and the fit that draws the pieces at their size.
    platform::Ref<BoardFrame> frame;
    platform::Ref<BoardCameraFit> fit;
    // The 3D board's frame, whose top shows the coordinates or not.
    platform::Ref<platform::MeshRenderer> frame3D;
    // A textured tile's face is drawn darker than its colour; its colours are lifted by this.
    float squareLift = 1;

    BoardSettings() = default;
    BoardSettings(const BoardSettings&) = delete;

    void Start() override { Apply(); }
    void Update() override;
    // Everything as the settings are now.
    void Apply();

private:
    int appliedVersion_ = -1;
};
