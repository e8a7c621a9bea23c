// The HUD's way to share a game in this app: the platform's share sheet, else the share panel
// (Copy, Save) with the preview of the game's text.
#pragma once

#include "game/HudSharing.h"

class ShellHudSharing : public HudSharing {
public:
    void Share(const SharedGame& game, const std::string& picturePath) override;
};
