#include "game/GameManager3DBase.h"

#include "core/DevLog.h"
#include "game/GameUi.h"
#include "game/HudLayout.h"
#include "game/InGameSound.h"
#include "platform/Time.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "view/Board3D.h"
#include "view/Board3DView.h"
#include "view/CameraMovement.h"

#include <algorithm>
#include <utility>

void GameManager3DBase::Start() {
    if (auto* board3D = dynamic_cast<Board3D*>(boardUI.get())) {
        board3D->onSlideStarted.Add([] { InGameSound::chipMove(); }, this);
    }
    // A new game's trays start empty, with nothing waiting to leave them.
    onPositionLoaded.Add([this] { trayRemovals_.clear(); }, this);
    GameManagerBase::Start();
}

void GameManager3DBase::OnDestroy() {
    if (auto* board3D = dynamic_cast<Board3D*>(boardUI.get())) board3D->onSlideStarted.RemoveOwner(this);
    GameManagerBase::OnDestroy();
}

Board3DView* GameManager3DBase::view3D() const { return dynamic_cast<Board3DView*>(boardUI.get()); }

void GameManager3DBase::SettleView() {
    if (Board3DView* view = view3D()) view->FinishSlides();
}

// The view shows the position the move is made from (SettleView), so the model on the square
// is the captured piece; without one there, or while the view shows an earlier position, its
// code names it.
std::string GameManager3DBase::CapturedPieceTag(int square, int piece) const {
    const Board3DView* view = lookingBack() ? nullptr : view3D();
    const std::string tag = view ? view->PieceNameTagAt(square) : "";
    return tag.empty() ? GameManagerBase::CapturedPieceTag(square, piece) : tag;
}

// The tag is the restored piece's own (the view still shows the capturing piece there, and by
// the time the tray gives the piece back another move may have changed the square).
void GameManager3DBase::PieceRestored(int square, int piece, bool /*enPassant*/) {
    trayRemovals_.push_back(GameManagerBase::CapturedPieceTag(square, piece));
    StartRoutine(RemovePieceFromTabel());
}

void GameManager3DBase::PieceCaptured(int square, int piece, bool enPassant) {
    RemoveWaitingPieces();
    GameManagerBase::PieceCaptured(square, piece, enPassant);
}

platform::Routine GameManager3DBase::RemovePieceFromTabel() {
    co_await platform::WaitForSeconds{trayRemoveDelaySeconds};
    if (trayRemovals_.empty()) co_return;  // a capture gave it back already
    const std::string tag = trayRemovals_.front();
    trayRemovals_.erase(trayRemovals_.begin());
    DevLog::Log("Add Pieces::" + tag);
    cutPieceTrays.tableRemove(tag);
}

void GameManager3DBase::RemoveWaitingPieces() {
    for (const std::string& tag : std::exchange(trayRemovals_, {})) {
        DevLog::Log("Add Pieces::" + tag);
        cutPieceTrays.tableRemove(tag);
    }
}

void GameManager3DBase::StartCameraTurn(bool faceWhite) { StartRoutine(DelayInCameraMove(faceWhite)); }

void GameManager3DBase::TurnBoard(bool) {
    if (cameraMovement) StartCameraTurn(!cameraMovement->FacesWhite());
}

// A clear overlay is switched off: it would still cost a blend of the whole screen.
void GameManager3DBase::SetOverlayAlpha(float alpha) {
    if (!image) return;
    image->color = image->color.WithAlpha(alpha);
    image->gameObject().SetActive(alpha > 0);
}

// Two halves: the overlay fades out (skipped the first time), the camera is sent to the other
// side, and the overlay fades in while the camera swings round behind it.
platform::Routine GameManager3DBase::DelayInCameraMove(bool faceWhite) {
    for (int half = startNow ? 1 : 0; half < 2; ++half) {
        if (half == 1) {
            TurnCamera(faceWhite);
            startNow = false;
        }
        for (float elapsed = 0;;) {
            const float t = std::clamp(elapsed / FadeRate, 0.0f, 1.0f);
            SetOverlayAlpha(half == 0 ? t : 1 - t);
            if (elapsed >= FadeRate) break;
            co_await platform::NextFrame{};
            elapsed += platform::Time::deltaTime();
        }
    }
}

// The camera goes to white's side (0, tick set) or black's (180). The HUD's cards follow: the
// card of the side now nearest the camera goes to the bottom.
void GameManager3DBase::TurnCamera(bool faceWhite) {
    if (!cameraMovement) return;
    cameraMovement->FaceSide(faceWhite);
    HudLayout* layout = hud ? hud->GetComponent<HudLayout>() : nullptr;
    if (layout) layout->SetSwapped(cameraMovement->tick != seats.one.white);
}
