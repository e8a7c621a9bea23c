// The picture is the frame just drawn, so it shows what the player sees (not the panel).
#include "shell/NativeSharing.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/render/PngWriter.h"
#include "shell/AppSettings.h"
#include "shell/SharePanel.h"

#include <stdexcept>

std::string NativeSharing::ShareText() {
    return "Quillmate: Reminds your childhood! Play with friends and families. Free install: " +
           AppSettings::StorePageLink();
}

// The share itself runs as a routine because it has to wait for the frame to finish, so this
// returns before anything is shared.
void NativeSharing::OnClick() { StartRoutine(ShareAfterFrame()); }

std::string NativeSharing::PicturePath() const {
    return filePath.empty() ? (platform::Application::persistentDataPath() / kPictureName).string() : filePath;
}

platform::Routine NativeSharing::ShareAfterFrame() {
    co_await platform::EndOfFrame{};
    std::string picture;
    try {
        // The path is set before the write is tried, so a failed write leaves it naming a file
        // that may be missing or incomplete.
        picture = PicturePath();
        platform::WritePng(platform::Application::Current().backend().renderer->ReadPixels(), picture);
    } catch (const std::runtime_error& error) {
        platform::LogError(std::string("sharing without a picture: ") + error.what());
        // Emptying the path makes the share go on with the text alone, and the panel then offers
        // no Save.
        picture.clear();
    }
    // The panel opens only when the platform's share returns false.
    if (!platform::Application::Share(kSubject, ShareText(), picture)) SharePanel::Open(kSubject, ShareText(), picture);
}
