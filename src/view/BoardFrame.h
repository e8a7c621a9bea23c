// The wooden frame round the flat board and its coordinates. The file letters stay along the
// edge at the bottom of the screen and the rank numbers along the left, upright and in the
// order the squares beside them have, whichever side is at the bottom: turned by the view's
// perspective or by a camera turned half a circle. The frame's soft shadow falls toward the
// bottom of the screen too.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <array>

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform
class BoardUI;

class BoardFrame : public platform::Component {
public:
    float frameWidth = 0.55f;
    float letterHeight = 0.3f;
    // How far the shadow falls below the frame, in world units.
    float shadowDrop = 0.12f;

    platform::Ref<BoardUI> boardUI;
    platform::Ref<platform::Camera> cam;
    std::array<platform::Ref<platform::SpriteRenderer>, 8> fileLetters;  // a to h
    std::array<platform::Ref<platform::SpriteRenderer>, 8> rankLetters;  // 1 to 8
    platform::Ref<platform::GameObject> shadow;

    BoardFrame() = default;
    BoardFrame(const BoardFrame&) = delete;

    void LateUpdate() override;
    // Draws the letters again for `pixelsPerUnit` screen pixels to a world unit.
    void DrawLetters(float pixelsPerUnit);
    // Puts the letters and the shadow where the perspective and the camera want them.
    void PlaceLetters();
    // The coordinates shown along the frame, or the bare frame.
    void ShowLetters(bool shown);

private:
    bool placedWhiteIsBottom = true;
    platform::Quaternion placedCameraRotation{0, 0, 0, 0};
};
