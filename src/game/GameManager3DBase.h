// What the two 3D game controllers share: the orbiting camera they turn to the side to move,
// behind an overlay that fades out and in (FadeRate seconds each way); the trays of model
// slots, filled from the label on each captured model and emptied half a second after a
// take-back (at once when a capture comes first, so it never takes the slot of a piece on its
// way back); the slide's sound; and a slide still under way put down before the next move.
#pragma once

#include "game/GameManagerBase.h"
#include "game/ModelPieceTrays.h"
#include "platform/object/Ref.h"

#include <string>
#include <vector>

class Board3DView;
class CameraMovement;
class PinchScrollDetection;

namespace platform {
class Image;
}

class GameManager3DBase : public GameManagerBase {
public:
    // How long the tray waits after a take-back before it gives the piece back: by then the
    // view shows the piece on its square again.
    static constexpr float trayRemoveDelaySeconds = 0.5f;

    platform::Ref<CameraMovement> cameraMovement;
    platform::Ref<PinchScrollDetection> zoom;
    float FadeRate = 0.6f;
    // The full-screen overlay faded during a camera turn.
    platform::Ref<platform::Image> image;
    // True until the first camera turn has run (it fades in from opaque only).
    bool startNow = true;
    // p1CutPiece, p2CutPiece and the models they show.
    ModelPieceTrays cutPieceTrays;

    void Start() override;
    void OnDestroy() override;
    // The "Reset view" control: the camera's start tilt and zoom, facing the side it last
    // turned to.
    void ResetView();

    // The game board's restore report: the tray gives the piece back a moment later.
    void PieceRestored(int square, int piece, bool enPassant) override;
    // A capture: the pieces still waiting to leave the trays leave first.
    void PieceCaptured(int square, int piece, bool enPassant) override;

protected:
    Board3DView* view3D() const;
    PieceTrays* trays() override { return &cutPieceTrays; }
    void SettleView() override;
    // The text of the label on the model the view shows on the square.
    std::string CapturedPieceTag(int square, int piece) const override;
    // The camera turn (DelayInCameraMove): the overlay fades out (not the first time), the
    // camera is sent to white's side (`faceWhite`) or black's, and the overlay fades in again.
    void StartCameraTurn(bool faceWhite);
    // The camera turned to the side it does not face now, behind the fade.
    void TurnBoard(bool flipped) override;

private:
    bool facingWhite_ = true;  // the side the camera was last sent to
    // The tags of the pieces taken back whose tray slots still wait, oldest first.
    std::vector<std::string> trayRemovals_;

    platform::Routine DelayInCameraMove(bool faceWhite);
    void TurnCamera(bool faceWhite);
    platform::Routine RemovePieceFromTabel();
    void RemoveWaitingPieces();
    void SetOverlayAlpha(float alpha);
};
