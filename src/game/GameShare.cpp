// The picture is read back at the end of a frame drawn after the panels went away, so it shows
// what a player sees of the game, not the panel they tapped.
#include "game/GameShare.h"

#include "game/GameUi.h"
#include "game/HudAds.h"
#include "game/InGameSound.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/PngWriter.h"

#include <stdexcept>
#include <utility>

// Shares the game as a picture with text, or copies the text alone. Share starts a routine that
// hides the panels, waits for a frame without them, saves it, restores the screen and only then
// hands the game over. While routine_ is set, another Share is ignored; Copy does not depend on
// it.
void GameShare::Share() {
    if (!describe || routine_) return;  // one picture at a time
    InGameSound::buttonTapped();
    routine_ = StartRoutine(ShareAfterPicture());
}

void GameShare::Copy() {
    if (!describe) return;
    InGameSound::buttonTapped();
    platform::Application::SetClipboard(describe().text);
    if (hud) hud->ShowNote(kCopiedNote);
}

platform::Routine GameShare::ShareAfterPicture() {
    std::vector<bool> shown;
    for (const auto& panel : panels) {
        // A null panel still adds an entry, so the indices match when the panels are restored.
        shown.push_back(panel && panel->activeSelf());
        if (panel) panel->SetActive(false);
    }
    if (shield) shield->SetActive(true);
    // Decided once, before the waits, so that the banner is loaded again exactly when it was taken
    // down here.
    const bool banner = hud && hud->paused() && HudAds::installed;
    if (banner) HudAds::installed->DestroyBanner();
    co_await platform::NextFrame{};
    co_await platform::EndOfFrame{};
    const std::string picture = TakePicture();
    for (std::size_t i = 0; i < panels.size(); i++) {
        if (panels[i]) panels[i]->SetActive(shown[i]);
    }
    if (shield) shield->SetActive(false);
    if (banner) HudAds::installed->LoadBanner();
    // Cleared only after the panels are back: a second share starting earlier would record them as
    // hidden and leave them so.
    routine_ = {};
    const SharedGame game = describe();
    if (HudSharing::installed) {
        HudSharing::installed->Share(game, picture);
    } else if (!platform::Application::Share(game.subject, game.text, picture)) {
        // Reached only when the platform's share reports failure; an installed HudSharing has no
        // such fallback.
        platform::Application::SetClipboard(game.text);
        if (hud) hud->ShowNote(kCopiedNote);
    }
}

std::string GameShare::TakePicture() const {
    try {
        const std::string path = (platform::Application::persistentDataPath() / kPictureName).string();
        platform::WritePng(platform::Application::Current().backend().renderer->ReadPixels(), path);
        return path;
    } catch (const std::runtime_error& error) {
        // A picture that fails with a runtime error does not stop the share: the text still goes
        // out.
        platform::LogError(std::string("the game is shared without a picture: ") + error.what());
        return "";
    }
}
