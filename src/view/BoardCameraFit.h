// Keeps the flat board framed: on every change of the screen's size it sizes the orthographic
// camera by the layout, stretches the backdrop over the view, and, when a square's size in
// pixels has changed, draws the pieces and the coordinates again at their new size, so they
// stay crisp after a turn of the phone or a resized window.
#pragma once

#include "choices/Settings.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "view/Board2DLayout.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform
class BoardFrame;
class BoardUI;

class BoardCameraFit : public platform::Component {
public:
    Board2DLayout layout;
    platform::Ref<platform::Camera> cam;
    platform::Ref<BoardUI> boardUI;
    platform::Ref<BoardFrame> frame;
    platform::Ref<platform::GameObject> background;

    BoardCameraFit() = default;
    BoardCameraFit(const BoardCameraFit&) = delete;

    void Update() override;
    // Fits now when the screen's size differs from the last fit.
    void Fit();
    // Screen pixels to a world unit (a square) at the last fit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The pieces drawn from this set from now on: at once, at the size of the last fit.
    void SetPieceSet(choices::Settings::Pieces pieces);
    choices::Settings::Pieces pieceSet() const { return pieces_; }

private:
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
    float pixelsPerUnit_ = 0;
    int piecePixels_ = 0;  // the size the pieces were last drawn at
    choices::Settings::Pieces pieces_ = choices::Settings::Pieces::Classic;

    void DrawPieces();
};
