// The platform is asked first, as the menu's Share does.
#include "shell/ShellHudSharing.h"

#include "platform/Application.h"
#include "shell/SharePanel.h"

void ShellHudSharing::Share(const SharedGame& game, const std::string& picturePath) {
    if (!platform::Application::Share(game.subject, game.text, picturePath))
        SharePanel::Open(game.subject, game.text, picturePath, game.preview);
}
